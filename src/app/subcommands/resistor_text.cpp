#include "app/subcommands/resistor_text.h"

#include "codes/series.h"
#include "codes/value_text.h"

namespace app {
namespace {

using codes::Decimal;

constexpr const char* kNearestSeries[] = {"E24", "E96"};

std::string seriesText(const Decimal& ohms) {
  std::string text;
  for (const std::string& name : codes::seriesHolding(ohms))
    text += (text.empty() ? "" : " ") + name;
  if (!text.empty()) return text;
  for (const char* name : kNearestSeries) {
    const codes::Neighbours n = codes::neighbours(codes::seriesNamed(name), ohms);
    text += std::string(text.empty() ? "" : ", ") + name + " " + codes::withPrefix(n.below, "Ω") +
            " und " + codes::withPrefix(n.above, "Ω");
  }
  return "in keiner Normreihe; am nächsten: " + text;
}

std::string names(const std::vector<codes::Colour>& bands, std::string (*name)(codes::Colour)) {
  std::string text;
  for (codes::Colour band : bands) text += (text.empty() ? "" : " ") + name(band);
  return text;
}

}  // namespace

std::string resistanceLine(const Decimal& ohms, const std::optional<Decimal>& tolerancePercent,
                           const std::optional<int>& tempcoPpm) {
  if (ohms.isZero()) return "0 Ω  Nullohm-Widerstand";
  std::string line = codes::withPrefix(ohms, "Ω");
  if (tolerancePercent) {
    line += " ±" + codes::toString(*tolerancePercent) + " %  (" +
            codes::withPrefix(codes::lowerLimit(ohms, *tolerancePercent), "Ω") + " … " +
            codes::withPrefix(codes::upperLimit(ohms, *tolerancePercent), "Ω") + ")";
  }
  if (tempcoPpm) line += "  " + std::to_string(*tempcoPpm) + " ppm/K";
  return line + "  " + codes::letterCode(ohms) + "  " + seriesText(ohms);
}

std::string resistanceLine(const codes::ResistorCode& code) {
  return resistanceLine(code.ohms, code.tolerancePercent, code.tempcoPpm);
}

std::string germanNames(const std::vector<codes::Colour>& bands) {
  return names(bands, codes::germanName);
}

std::string englishNames(const std::vector<codes::Colour>& bands) {
  return names(bands, codes::englishName);
}

void writeResistance(JsonWriter& json, const Decimal& ohms,
                     const std::optional<Decimal>& tolerancePercent,
                     const std::optional<int>& tempcoPpm) {
  json.key("ohms").number(codes::toString(ohms));
  json.key("value").string(codes::withPrefix(ohms, "Ω"));
  const auto optionalNumber = [&](const char* name, const std::optional<Decimal>& value) {
    json.key(name);
    value ? json.number(codes::toString(*value)) : json.null();
  };
  optionalNumber("tolerance_percent", tolerancePercent);
  optionalNumber("min_ohms", tolerancePercent
                                 ? std::optional(codes::lowerLimit(ohms, *tolerancePercent))
                                 : std::nullopt);
  optionalNumber("max_ohms", tolerancePercent
                                 ? std::optional(codes::upperLimit(ohms, *tolerancePercent))
                                 : std::nullopt);
  optionalNumber("tempco_ppm_per_k",
                 tempcoPpm ? std::optional(Decimal::of(*tempcoPpm)) : std::nullopt);
  json.key("letter_code").string(codes::letterCode(ohms));
  const std::vector<std::string> series = codes::seriesHolding(ohms);
  json.key("series").beginArray();
  for (const std::string& name : series) json.string(name);
  json.endArray();
  json.key("nearest");
  if (!series.empty() || ohms.isZero()) {
    json.null();
    return;
  }
  json.beginObject();
  for (const char* name : kNearestSeries) {
    const codes::Neighbours n = codes::neighbours(codes::seriesNamed(name), ohms);
    json.key(name)
        .beginArray()
        .number(codes::toString(n.below))
        .number(codes::toString(n.above))
        .endArray();
  }
  json.endObject();
}

void writeResistorCode(JsonWriter& json, const codes::ResistorCode& code) {
  json.key("bands").beginArray();
  for (codes::Colour band : code.bands) json.string(codes::germanName(band));
  json.endArray();
  json.key("bands_en").beginArray();
  for (codes::Colour band : code.bands) json.string(codes::englishName(band));
  json.endArray();
  writeResistance(json, code.ohms, code.tolerancePercent, code.tempcoPpm);
}

}  // namespace app
