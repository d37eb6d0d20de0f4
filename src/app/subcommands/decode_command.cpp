#include "app/subcommands/decode_command.h"

#include <array>

#include "app/subcommands/json_writer.h"
#include "app/subcommands/resistor_text.h"
#include "app/subcommands/subcommand_args.h"
#include "codes/code_error.h"
#include "codes/colour_code.h"
#include "codes/component_kinds.h"
#include "codes/printed_codes.h"
#include "codes/value_text.h"
#include "text/quoted.h"

namespace app {
namespace {

using codes::Colour;

constexpr std::array<KnownOption, 3> kOptions = {
    {{"--help", false}, {"--json", false}, {"--kind", true}}};

constexpr const char* kHelp = R"(farbcode decode BAND... [--kind KIND] [--json]
farbcode decode CODE [--json]

Liest die Farbringe eines Widerstands (IEC 60062, 3 bis 6 Ringe, in beiden
Leserichtungen) oder einen aufgedruckten Code und zeigt Wert, Toleranz mit ihrem
Bereich, Temperaturbeiwert, den Buchstaben-Ziffern-Code und die Normreihen
(IEC 60063, E3 bis E192), die den Wert enthalten.

Farben deutsch oder englisch, in beliebiger Schreibung: schwarz/black, braun/brown,
rot/red, orange, gelb/yellow, grün/gruen/green, blau/blue, violett/violet/purple,
grau/grey/gray, weiß/weiss/white, gold, silber/silver, rosa/pink, keine/none.

  --kind KIND  die Ringe eines Bildschirms des Programms, Wert wie dort angezeigt:
               resistor (B C D T), precision (A B C D T), ntc (B C D T),
               tubular4 (A B C D), tubular5 (T A B C D), fivecolour (A B C D U),
               tantalum (A B Polari. U); dazu die Farben orange/violett,
               orange/orange, violett/braun, graugrün/oliv, graubraun, hellgrün
  --json       das Ergebnis als ein JSON-Objekt
  --help       diese Hilfe

Beispiele:
  farbcode decode gelb violett rot gold        4.7 kΩ ±5 %
  farbcode decode brown black black red brown  10 kΩ ±1 %
  farbcode decode 472                          SMD 4.7 kΩ oder 4.7 nF
  farbcode decode 01C                          EIA-96: 10 kΩ ±1 %
  farbcode decode 104K                         100 nF ±10 %
  farbcode decode --kind tubular4 braun schwarz rot schwarz
  farbcode decode --json gelb violett rot gold

Status: 0 gelesen, 2 unbekannte Farbe, falscher Ring oder falsche Zahl von Ringen,
4 die Ausgabe ließ sich nicht schreiben.
)";

std::vector<Colour> parseBands(const std::vector<std::string>& names) {
  std::vector<Colour> bands;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::optional<Colour> colour = codes::parseColour(names[i]);
    if (!colour) {
      throw codes::CodeError("Ring " + std::to_string(i + 1) + ": unbekannte Farbe " +
                             txt::quoted(names[i]) +
                             " (deutsch oder englisch: schwarz/black, braun/brown, rot/red, ...)");
    }
    bands.push_back(*colour);
  }
  return bands;
}

std::string directionLine(const codes::EitherWay& read) {
  const bool reversed = read.direction == codes::Direction::reversed;
  std::string line = reversed ? "Leserichtung: andersherum" : "Leserichtung: wie angegeben";
  if (read.other) {
    return line +
           (reversed ? " (dieser Wert steht in E24 oder E96); wie angegeben: "
                     : "; andersherum: ") +
           resistanceLine(*read.other) + "  [" + germanNames(read.other->bands) + "]";
  }
  if (!read.otherFault.empty()) {
    return line +
           (reversed ? ", denn wie angegeben ist es kein Code: "
                     : ", denn andersherum ist es kein Code: ") +
           read.otherFault;
  }
  return "";
}

void decodeBands(const std::vector<Colour>& bands, bool json, std::ostream& out) {
  const codes::EitherWay read = codes::readEitherWay(bands);
  const bool reversed = read.direction == codes::Direction::reversed;
  if (json) {
    JsonWriter w;
    w.beginObject();
    writeResistorCode(w, read.reading);
    w.key("direction").string(reversed ? "reversed" : "as_given");
    w.key("other");
    if (read.other) {
      w.beginObject();
      writeResistorCode(w, *read.other);
      w.endObject();
    } else {
      w.null();
    }
    w.key("other_fault");
    read.otherFault.empty() ? w.null() : w.string(read.otherFault);
    w.endObject();
    out << w.text() << '\n';
    return;
  }
  out << resistanceLine(read.reading) << '\n';
  out << "Ringe: " << germanNames(read.reading.bands) << "  (" << englishNames(read.reading.bands)
      << ")\n";
  if (const std::string line = directionLine(read); !line.empty()) out << line << '\n';
}

std::string printedKindKey(codes::PrintedKind kind) {
  switch (kind) {
    case codes::PrintedKind::letterCode:
      return "letter_code";
    case codes::PrintedKind::smdThreeDigit:
      return "smd3";
    case codes::PrintedKind::smdFourDigit:
      return "smd4";
    case codes::PrintedKind::eia96:
      return "eia96";
    case codes::PrintedKind::ceramic:
      return "ceramic";
  }
  return "";
}

std::string capacitanceLine(const codes::PrintedReading& r) {
  const std::string value = codes::withPrefix(r.value.scaled(-12), "F");
  return r.toleranceText.empty() ? value : value + " " + r.toleranceText;
}

void writeCapacitance(JsonWriter& w, const codes::PrintedReading& r) {
  w.key("picofarads").number(codes::toString(r.value));
  w.key("value").string(codes::withPrefix(r.value.scaled(-12), "F"));
  w.key("tolerance");
  r.toleranceText.empty() ? w.null() : w.string(r.toleranceText);
  w.key("tolerance_percent");
  r.tolerancePercent ? w.number(codes::toString(*r.tolerancePercent)) : w.null();
  w.key("tolerance_pf");
  r.tolerancePicofarads ? w.number(codes::toString(*r.tolerancePicofarads)) : w.null();
}

void decodePrinted(const std::string& code, bool json, std::ostream& out) {
  const std::vector<codes::PrintedReading> readings = codes::readPrintedCode(code);
  if (!json) {
    for (const codes::PrintedReading& r : readings) {
      out << codes::describe(r.kind) << ": "
          << (codes::isCapacitor(r.kind) ? capacitanceLine(r)
                                         : resistanceLine(r.value, r.tolerancePercent, {}))
          << '\n';
    }
    return;
  }
  JsonWriter w;
  w.beginObject().key("code").string(code).key("readings").beginArray();
  for (const codes::PrintedReading& r : readings) {
    w.beginObject().key("kind").string(printedKindKey(r.kind));
    w.key("description").string(codes::describe(r.kind));
    codes::isCapacitor(r.kind) ? writeCapacitance(w, r)
                               : writeResistance(w, r.value, r.tolerancePercent, {});
    w.endObject();
  }
  w.endArray().endObject();
  out << w.text() << '\n';
}

void decodeKind(const std::string& kindName, const std::vector<Colour>& bands, bool json,
                std::ostream& out) {
  const std::optional<codes::Kind> kind = codes::parseKind(kindName);
  if (!kind) {
    throw ArgumentError("--kind: unbekannte Bauform " + txt::quoted(kindName) +
                        " (resistor, precision, ntc, tubular4, tubular5, fivecolour, tantalum)");
  }
  const codes::ScreenReading r = codes::readAsScreen(*kind, bands);
  const std::pair<const char*, const std::string*> lines[] = {
      {"Toleranz", &r.tolerance}, {"Temperaturbeiwert", &r.tempco}, {"Spannung", &r.voltage}};
  if (!json) {
    out << r.quantity << " = " << r.value << ' ' << r.unit << '\n';
    for (const auto& [label, text] : lines) {
      if (!text->empty()) out << label << " = " << *text << '\n';
    }
    return;
  }
  JsonWriter w;
  w.beginObject().key("kind").string(kindName).key("bands").beginArray();
  for (Colour band : bands) w.string(codes::germanName(band));
  w.endArray();
  w.key("quantity").string(r.quantity).key("value").string(r.value).key("unit").string(r.unit);
  const std::pair<const char*, const std::string*> members[] = {
      {"tolerance", &r.tolerance}, {"tempco", &r.tempco}, {"voltage", &r.voltage}};
  for (const auto& [name, text] : members) {
    w.key(name);
    text->empty() ? w.null() : w.string(*text);
  }
  w.endObject();
  out << w.text() << '\n';
}

}  // namespace

void runDecode(const std::vector<std::string>& args, std::ostream& out) {
  const SubcommandArgs parsed = parseSubcommandArgs(args, kOptions);
  if (parsed.has("--help")) {
    out << kHelp;
    return;
  }
  const bool json = parsed.has("--json");
  const std::vector<std::string>& given = parsed.positionals;
  if (given.empty()) throw ArgumentError("keine Ringe angegeben (farbcode decode --help)");
  if (parsed.values.contains("--kind")) {
    decodeKind(parsed.values.at("--kind"), parseBands(given), json, out);
  } else if (given.size() == 1 && codes::looksPrinted(given[0])) {
    decodePrinted(given[0], json, out);
  } else {
    decodeBands(parseBands(given), json, out);
  }
}

}  // namespace app
