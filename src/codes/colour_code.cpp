#include "codes/colour_code.h"

#include <algorithm>
#include <array>

#include "codes/code_error.h"
#include "codes/series.h"

namespace codes {
namespace {

struct Row {
  Colour colour;
  BandMeaning meaning;
};

constexpr Decimal percent(std::int64_t digits, int exponent = 0) {
  return Decimal::of(digits, exponent);
}

// IEC 60062:2016, Marking codes for resistors and capacitors, table of the colour
// code for resistors. Where older charts differ we follow the standard:
// - grey is +-0.01 % (letter L); charts from before the 2016 edition give grey +-0.05 %,
//   which that edition gives to orange (W), so each tolerance has one colour only;
// - the temperature coefficients are the standard's (black 250 down to grey 1 ppm/K,
//   with yellow 25 above orange 15); some charts give white 1 ppm/K instead of grey,
//   or black none.
const std::array<Row, 14> kRows = {{
    {Colour::pink, {{}, -3, {}, {}}},
    {Colour::silver, {{}, -2, percent(10), {}}},
    {Colour::gold, {{}, -1, percent(5), {}}},
    {Colour::black, {0, 0, {}, 250}},
    {Colour::brown, {1, 1, percent(1), 100}},
    {Colour::red, {2, 2, percent(2), 50}},
    {Colour::orange, {3, 3, percent(5, -2), 15}},
    {Colour::yellow, {4, 4, percent(2, -2), 25}},
    {Colour::green, {5, 5, percent(5, -1), 20}},
    {Colour::blue, {6, 6, percent(25, -2), 10}},
    {Colour::violet, {7, 7, percent(1, -1), 5}},
    {Colour::grey, {8, 8, percent(1, -2), 1}},
    {Colour::white, {9, 9, {}, {}}},
    {Colour::none, {{}, {}, percent(20), {}}},  // no tolerance band
}};

constexpr int kSmallestExponent = -3;  // pink
constexpr int kLargestExponent = 9;    // white

template <typename Wanted>
Colour colourWhere(Wanted wanted) {
  const auto row =
      std::find_if(kRows.begin(), kRows.end(), [&](const Row& r) { return wanted(r.meaning); });
  return row->colour;
}

Colour digitColour(int digit) {
  return colourWhere([&](const BandMeaning& m) { return m.digit == digit; });
}

Colour multiplierColour(int exponent) {
  return colourWhere([&](const BandMeaning& m) { return m.multiplierExponent == exponent; });
}

std::string bandName(int number, Colour colour) {
  return "Ring " + std::to_string(number) + " (" + germanName(colour) + ")";
}

std::string toleranceList() {
  std::vector<Decimal> values;
  for (const Row& row : kRows) {
    if (row.meaning.tolerancePercent && row.colour != Colour::none) {
      values.push_back(*row.meaning.tolerancePercent);
    }
  }
  std::sort(values.begin(), values.end());
  std::string list;
  for (const Decimal& v : values) list += (list.empty() ? "" : ", ") + toString(v);
  return list + " %";
}

std::string tempcoList() {
  std::string list;
  for (const Row& row : kRows) {
    if (row.meaning.tempcoPpm)
      list += (list.empty() ? "" : ", ") + std::to_string(*row.meaning.tempcoPpm);
  }
  return list + " ppm/K";
}

bool inE24OrE96(const Decimal& ohms) {
  return contains(seriesNamed("E24"), ohms) || contains(seriesNamed("E96"), ohms);
}

void checkBandCount(std::size_t count) {
  if (count == 1 || (count >= 3 && count <= 6)) return;
  throw CodeError("3 bis 6 Ringe erwartet (oder ein schwarzer für 0 Ω), " + std::to_string(count) +
                  " angegeben");
}

// The part a tolerance, temperature coefficient or band count plays in encoding.
Colour toleranceColour(const EncodeRequest& request) {
  const Decimal twenty = percent(20);
  if (request.bandCount == 3) {
    if (request.tolerancePercent == twenty) return Colour::none;
    throw CodeError("3 Ringe haben keinen Toleranzring und stehen für 20 %, nicht für " +
                    toString(request.tolerancePercent) + " %");
  }
  if (request.tolerancePercent == twenty) {
    throw CodeError("20 % hat keine Farbe: es ist das Fehlen des Toleranzrings (--bands 3)");
  }
  for (const Row& row : kRows) {
    if (row.meaning.tolerancePercent == request.tolerancePercent) return row.colour;
  }
  throw CodeError("keine Farbe hat die Toleranz " + toString(request.tolerancePercent) +
                  " % (es gibt " + toleranceList() + ")");
}

Colour tempcoColour(int ppm) {
  for (const Row& row : kRows) {
    if (row.meaning.tempcoPpm == ppm) return row.colour;
  }
  throw CodeError("keine Farbe hat den Temperaturbeiwert " + std::to_string(ppm) +
                  " ppm/K (es gibt " + tempcoList() + ")");
}

// Five bands hold three digits, but no 20 %: they always have a tolerance band.
std::string exactlyWith(const Decimal& ohms, const Decimal& tolerancePercent) {
  if (ohms.significantDigits() > 3) {
    return "; genau mit keiner Zahl von Ringen (höchstens drei Ziffern)";
  }
  return tolerancePercent == percent(20) ? "; genau mit 5 Ringen, die aber keine 20 % zeigen"
                                         : "; genau mit 5 Ringen";
}

[[noreturn]] void notExact(const EncodeRequest& request, int digits) {
  const Decimal& ohms = request.ohms;
  const int surplus = ohms.significantDigits() - digits;
  const std::int64_t truncated = ohms.digits / powerOfTen(surplus);
  const Decimal below = Decimal::of(truncated, ohms.exponent + surplus);
  const Decimal above = Decimal::of(truncated + 1, ohms.exponent + surplus);
  const std::string exactly = exactlyWith(ohms, request.tolerancePercent);
  throw CodeError(withPrefix(ohms, "Ω") + " lässt sich mit " + std::to_string(request.bandCount) +
                  " Ringen nicht genau zeigen: am nächsten sind " + withPrefix(below, "Ω") +
                  " und " + withPrefix(above, "Ω") + exactly);
}

}  // namespace

BandMeaning meaningOf(Colour colour) {
  for (const Row& row : kRows) {
    if (row.colour == colour) return row.meaning;
  }
  return {};
}

Decimal lowerLimit(const Decimal& value, const Decimal& percent) {
  return value - (value * percent).scaled(-2);
}

Decimal upperLimit(const Decimal& value, const Decimal& percent) {
  return value + (value * percent).scaled(-2);
}

BandReading readBands(const std::vector<Colour>& given, Direction direction) {
  std::vector<Colour> bands = given;
  if (direction == Direction::reversed) std::reverse(bands.begin(), bands.end());
  const int count = static_cast<int>(bands.size());
  const auto numberOf = [&](int i) { return direction == Direction::reversed ? count - i : i + 1; };
  const auto fault = [&](int i, const char* why) {
    return BandReading{std::nullopt,
                       bandName(numberOf(i), bands[static_cast<std::size_t>(i)]) + why};
  };
  if (count == 1) {
    if (bands[0] == Colour::black) return {ResistorCode{bands, Decimal{}, {}, {}}, ""};
    return fault(0, " allein ist kein Code: ein einzelner Ring ist schwarz (0 Ω)");
  }
  ResistorCode code{bands, {}, {}, {}};
  const int digits = count <= 4 ? 2 : 3;
  std::int64_t number = 0;
  for (int i = 0; i < digits; ++i) {
    const std::optional<int> digit = meaningOf(bands[static_cast<std::size_t>(i)]).digit;
    if (!digit) return fault(i, " kann keine Ziffer sein");
    number = number * 10 + *digit;
  }
  const std::optional<int> exponent =
      meaningOf(bands[static_cast<std::size_t>(digits)]).multiplierExponent;
  if (!exponent) return fault(digits, " ist kein Multiplikator");
  code.ohms = Decimal::of(number, *exponent);
  code.tolerancePercent = percent(20);
  if (count > digits + 1) {
    code.tolerancePercent = meaningOf(bands[static_cast<std::size_t>(digits + 1)]).tolerancePercent;
    if (!code.tolerancePercent) return fault(digits + 1, " hat keine Toleranz");
  }
  if (count == 6) {
    code.tempcoPpm = meaningOf(bands[5]).tempcoPpm;
    if (!code.tempcoPpm) return fault(5, " hat keinen Temperaturbeiwert");
  }
  return {code, ""};
}

EitherWay readEitherWay(const std::vector<Colour>& given) {
  checkBandCount(given.size());
  const BandReading asGiven = readBands(given, Direction::asGiven);
  const BandReading reversed = readBands(given, Direction::reversed);
  if (!asGiven.code && !reversed.code) {
    throw CodeError("kein Farbcode, weder so herum (" + asGiven.fault + ") noch andersherum (" +
                    reversed.fault + ")");
  }
  if (!reversed.code) return {*asGiven.code, Direction::asGiven, std::nullopt, reversed.fault};
  if (!asGiven.code) return {*reversed.code, Direction::reversed, std::nullopt, asGiven.fault};
  if (asGiven.code->bands == reversed.code->bands) {
    return {*asGiven.code, Direction::asGiven, std::nullopt, ""};
  }
  if (inE24OrE96(reversed.code->ohms) && !inE24OrE96(asGiven.code->ohms)) {
    return {*reversed.code, Direction::reversed, asGiven.code, ""};
  }
  return {*asGiven.code, Direction::asGiven, reversed.code, ""};
}

std::vector<Colour> encodeBands(const EncodeRequest& request) {
  if (request.bandCount < 3 || request.bandCount > 6) {
    throw CodeError("--bands: 3, 4, 5 oder 6 Ringe, nicht " + std::to_string(request.bandCount));
  }
  if (request.tempcoPpm && request.bandCount != 6) {
    throw CodeError("einen Temperaturbeiwert zeigt nur der sechste Ring (--bands 6)");
  }
  if (!request.tempcoPpm && request.bandCount == 6) {
    throw CodeError("6 Ringe brauchen einen Temperaturbeiwert (--tempco)");
  }
  const Decimal& ohms = request.ohms;
  if (ohms.isZero()) return {Colour::black};
  const int digits = request.bandCount <= 4 ? 2 : 3;
  if (ohms.significantDigits() > digits) notExact(request, digits);
  const int padding = digits - ohms.significantDigits();
  const std::int64_t number = ohms.digits * powerOfTen(padding);
  const int exponent = ohms.exponent - padding;
  const std::string bands = " mit " + std::to_string(request.bandCount) + " Ringen (";
  if (exponent < kSmallestExponent) {
    throw CodeError(withPrefix(ohms, "Ω") + " ist kleiner als der kleinste Wert" + bands +
                    withPrefix(Decimal::of(powerOfTen(digits - 1), kSmallestExponent), "Ω") + ")");
  }
  if (exponent > kLargestExponent) {
    throw CodeError(withPrefix(ohms, "Ω") + " ist größer als der größte Wert" + bands +
                    withPrefix(Decimal::of(powerOfTen(digits) - 1, kLargestExponent), "Ω") + ")");
  }
  std::vector<Colour> out;
  for (int i = digits - 1; i >= 0; --i) {
    out.push_back(digitColour(static_cast<int>(number / powerOfTen(i) % 10)));
  }
  out.push_back(multiplierColour(exponent));
  const Colour tolerance = toleranceColour(request);
  if (tolerance != Colour::none) out.push_back(tolerance);
  if (request.tempcoPpm) out.push_back(tempcoColour(*request.tempcoPpm));
  return out;
}

int defaultBandCount(const Decimal& ohms, const std::optional<Decimal>& tolerancePercent,
                     bool withTempco) {
  if (withTempco) return 6;
  if (tolerancePercent == percent(20)) return 3;  // the only bands without a tolerance band
  return ohms.significantDigits() > 2 ? 5 : 4;
}

Decimal defaultTolerance(int bandCount) {
  if (bandCount == 3) return percent(20);
  return bandCount == 4 ? percent(5) : percent(1);
}

}  // namespace codes
