#include "app/subcommands/report_json.h"

#include <utility>

#include "app/subcommands/fault_json.h"
#include "app/subcommands/json_writer.h"
#include "codes/series.h"
#include "codes/value_text.h"

namespace app {
namespace {

using codes::Decimal;

constexpr const char* kNearestSeries[] = {"E24", "E96"};

void optionalNumber(JsonWriter& json, const char* name, const std::optional<Decimal>& value) {
  json.key(name);
  value ? json.number(codes::toString(*value)) : json.null();
}

void optionalNumber(JsonWriter& json, const char* name, const std::optional<std::string>& shown) {
  json.key(name);
  shown ? json.number(*shown) : json.null();
}

// {"E24": [below, above], "E96": [...]} where no series holds the value, else null.
void writeNearest(JsonWriter& json, const Decimal& ohms, bool inSomeSeries) {
  json.key("nearest");
  if (inSomeSeries || ohms.isZero()) {
    json.null();
    return;
  }
  json.beginObject();
  for (const char* name : kNearestSeries) {
    const codes::Neighbours n = codes::neighbours(codes::seriesNamed(name), ohms);
    json.key(name).beginArray();
    json.number(codes::toString(n.below)).number(codes::toString(n.above)).endArray();
  }
  json.endObject();
}

// ohms, tolerance_percent, min_ohms, max_ohms, tempco_ppm_per_k, letter_code, series,
// nearest.
void writeResistance(JsonWriter& json, const Decimal& ohms,
                     const std::optional<Decimal>& tolerancePercent,
                     const std::optional<int>& tempcoPpm) {
  json.key("ohms").number(codes::toString(ohms));
  optionalNumber(json, "tolerance_percent", tolerancePercent);
  const auto limit = [&](Decimal (*of)(const Decimal&, const Decimal&)) {
    return tolerancePercent ? std::optional(of(ohms, *tolerancePercent)) : std::nullopt;
  };
  optionalNumber(json, "min_ohms", limit(codes::lowerLimit));
  optionalNumber(json, "max_ohms", limit(codes::upperLimit));
  optionalNumber(json, "tempco_ppm_per_k",
                 tempcoPpm ? std::optional(Decimal::of(*tempcoPpm)) : std::nullopt);
  json.key("letter_code").string(codes::letterCode(ohms));
  const std::vector<std::string> series = codes::seriesHolding(ohms);
  json.key("series").beginArray();
  for (const std::string& name : series) json.string(name);
  json.endArray();
  writeNearest(json, ohms, !series.empty());
}

// bands (English code words) and bands_de.
void writeBands(JsonWriter& json, const std::vector<codes::Colour>& bands) {
  json.key("bands").beginArray();
  for (codes::Colour band : bands) json.string(codes::englishName(band));
  json.endArray().key("bands_de").beginArray();
  for (codes::Colour band : bands) json.string(codes::germanName(band));
  json.endArray();
}

void writeResistorCode(JsonWriter& json, const codes::ResistorCode& code) {
  writeBands(json, code.bands);
  writeResistance(json, code.ohms, code.tolerancePercent, code.tempcoPpm);
}

void write(JsonWriter& json, const BandsReport& read) {
  json.key("type").string("bands");
  writeResistorCode(json, read.reading);
  json.key("direction")
      .string(read.direction == codes::Direction::reversed ? "reversed" : "as_given");
  json.key("other");
  if (read.other) {
    writeResistorCode(json.beginObject(), *read.other);
    json.endObject();
  } else {
    json.null();
  }
  json.key("other_fault");
  if (read.otherFault) {
    writeBandFault(json, *read.otherFault);
  } else {
    json.null();
  }
}

const char* printedKindKey(codes::PrintedKind kind) {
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

// The ends of the range a printed tolerance gives.
std::pair<Decimal, Decimal> rangeOf(const Decimal& value, const codes::PrintedTolerance& t) {
  if (t.picofarads) return {value - t.minus, value + t.plus};
  return {codes::lowerLimit(value, t.minus), codes::upperLimit(value, t.plus)};
}

// picofarads, tolerance_letter, tolerance_percent, tolerance_pf, min_pf, max_pf.
void writeCapacitance(JsonWriter& json, const codes::PrintedReading& r) {
  json.key("picofarads").number(codes::toString(r.value));
  json.key("tolerance_letter");
  r.letter ? json.string(std::string(1, *r.letter)) : json.null();
  const std::optional<codes::PrintedTolerance>& t = r.tolerance;
  const bool inPercent = t && !t->picofarads && t->minus == t->plus;
  optionalNumber(json, "tolerance_percent", inPercent ? std::optional(t->plus) : std::nullopt);
  optionalNumber(json, "tolerance_pf", t && t->picofarads ? std::optional(t->plus) : std::nullopt);
  const std::optional<std::pair<Decimal, Decimal>> range =
      t ? std::optional(rangeOf(r.value, *t)) : std::nullopt;
  optionalNumber(json, "min_pf", range ? std::optional(range->first) : std::nullopt);
  optionalNumber(json, "max_pf", range ? std::optional(range->second) : std::nullopt);
}

void write(JsonWriter& json, const PrintedReport& report) {
  json.key("type").string("printed_code").key("code").string(report.code);
  json.key("readings").beginArray();
  for (const codes::PrintedReading& r : report.readings) {
    json.beginObject().key("kind").string(printedKindKey(r.kind));
    if (codes::isCapacitor(r.kind)) {
      writeCapacitance(json, r);
    } else {
      writeResistance(json, r.value, r.tolerance ? std::optional(r.tolerance->plus) : std::nullopt,
                      {});
    }
    json.endObject();
  }
  json.endArray();
}

void write(JsonWriter& json, const ScreenReport& report) {
  const codes::ScreenReading& r = report.reading;
  json.key("type").string("screen").key("kind").string(codes::kindName(report.kind));
  writeBands(json, report.bands);
  json.key("quantity")
      .string(r.quantity == codes::Quantity::resistance ? "resistance" : "capacitance");
  json.key("value").number(r.value).key("unit").string(r.unit);
  optionalNumber(json, "tolerance_percent", r.tolerancePercent);
  optionalNumber(json, "tolerance_pf", r.tolerancePicofarads);
  optionalNumber(json, "voltage_v", r.volts);
  json.key("film").boolean(r.film);
  optionalNumber(json, "tempco_ppm_per_k", r.tempcoPpm);
}

}  // namespace

std::string decodeJson(const DecodeReport& report) {
  JsonWriter json;
  json.beginObject();
  std::visit([&](const auto& r) { write(json, r); }, report);
  return json.endObject().text();
}

std::string encodeJson(const EncodeReport& code) {
  JsonWriter json;
  json.beginObject().key("type").string("bands");
  writeResistorCode(json, code);
  return json.endObject().text();
}

}  // namespace app
