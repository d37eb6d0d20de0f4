#include "app/subcommands/report_text.h"

#include "app/subcommands/fault_text.h"
#include "app/subcommands/joined.h"
#include "app/subcommands/prefixed_value.h"

namespace app {
namespace {

std::string ohms(const codes::Decimal& value) {
  return withPrefix(value, "Ω");
}

std::string seriesText(const Resistance& r) {
  if (!r.series.empty()) return joined(r.series, " ", [](const std::string& s) { return s; });
  return "in keiner Normreihe; am nächsten: " + joined(r.nearest, ", ", [](const Nearest& n) {
           return n.series + " " + ohms(n.below) + " und " + ohms(n.above);
         });
}

// "4.7 kΩ ±5 %  (4.465 kΩ … 4.935 kΩ)  4K7  E3 E6 E12 E24 E192", with the temperature
// coefficient after the range, and the nearest E24 and E96 values where no series
// holds the value.
std::string resistanceLine(const Resistance& r) {
  if (r.ohms.isZero()) return "0 Ω  Nullohm-Widerstand";
  std::string line = ohms(r.ohms);
  if (r.tolerancePercent && r.minOhms && r.maxOhms) {
    line += " ±" + codes::toString(*r.tolerancePercent) + " %  (" + ohms(*r.minOhms) + " … " +
            ohms(*r.maxOhms) + ")";
  }
  if (r.tempcoPpm) line += "  " + std::to_string(*r.tempcoPpm) + " ppm/K";
  return line + "  " + r.letterCode + "  " + seriesText(r);
}

std::string names(const std::vector<codes::Colour>& bands, std::string (*name)(codes::Colour)) {
  return joined(bands, " ", name);
}

std::string directionLine(const BandsReport& read) {
  const bool reversed = read.direction == codes::Direction::reversed;
  std::string line = reversed ? "Leserichtung: andersherum" : "Leserichtung: wie angegeben";
  if (read.other) {
    return line +
           (reversed ? " (dieser Wert steht in E24 oder E96); wie angegeben: "
                     : "; andersherum: ") +
           resistanceLine(read.other->resistance) + "  [" +
           names(read.other->bands, codes::germanName) + "]";
  }
  if (read.otherFault) {
    return line +
           (reversed ? ", denn wie angegeben ist es kein Code: "
                     : ", denn andersherum ist es kein Code: ") +
           bandFaultText(*read.otherFault);
  }
  return "";
}

std::string textOf(const BandsReport& read) {
  const BandsReading& r = read.reading;
  std::string text = resistanceLine(r.resistance) + "\n";
  text += "Ringe: " + names(r.bands, codes::germanName) + "  (" +
          names(r.bands, codes::englishName) + ")\n";
  if (const std::string line = directionLine(read); !line.empty()) text += line + "\n";
  return text;
}

std::string describe(codes::PrintedKind kind) {
  switch (kind) {
    case codes::PrintedKind::letterCode:
      return "Buchstaben-Ziffern-Code (auch SMD)";
    case codes::PrintedKind::smdThreeDigit:
      return "SMD-Code (3 Ziffern)";
    case codes::PrintedKind::smdFourDigit:
      return "SMD-Code (4 Ziffern)";
    case codes::PrintedKind::eia96:
      return "SMD-Code EIA-96";
    case codes::PrintedKind::ceramic:
      return "Keramikkondensator";
  }
  return "";
}

// "±10 %", "±0.25 pF", "+80/−20 %".
std::string toleranceText(const codes::PrintedTolerance& t) {
  if (t.minus != t.plus) {
    return "+" + codes::toString(t.plus) + "/−" + codes::toString(t.minus) + " %";
  }
  return "±" + codes::toString(t.plus) + (t.picofarads ? " pF" : " %");
}

std::string readingLine(const PrintedAnswer& answer) {
  if (answer.resistance) return resistanceLine(*answer.resistance);
  const codes::PrintedReading& r = answer.reading;
  const std::string value = withPrefix(r.value.scaled(-12), "F");
  return r.tolerance ? value + " " + toleranceText(*r.tolerance) : value;
}

std::string textOf(const PrintedReport& report) {
  std::string text;
  for (const PrintedAnswer& answer : report.readings) {
    text += describe(answer.reading.kind) + ": " + readingLine(answer) + "\n";
  }
  return text;
}

std::string textOf(const ScreenReport& report) {
  const codes::ScreenTexts shown = codes::screenTexts(report.reading);
  std::string text = shown.quantity + " = " + shown.value + " " + shown.unit + "\n";
  const std::pair<const char*, const std::string*> lines[] = {{"Toleranz", &shown.tolerance},
                                                              {"Temperaturbeiwert", &shown.tempco},
                                                              {"Spannung", &shown.voltage}};
  for (const auto& [label, line] : lines) {
    if (!line->empty()) text += std::string(label) + " = " + *line + "\n";
  }
  return text;
}

}  // namespace

std::string decodeText(const DecodeReport& report) {
  return std::visit([](const auto& r) { return textOf(r); }, report);
}

std::string encodeText(const EncodeReport& reading, const SwatchStyle& swatches) {
  std::string text = swatches.show ? swatchLine(reading.bands, swatches) + "\n" : "";
  return text + names(reading.bands, codes::germanName) + "\n" +
         names(reading.bands, codes::englishName) + "\n" + resistanceLine(reading.resistance) +
         "\n";
}

}  // namespace app
