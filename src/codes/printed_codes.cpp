#include "codes/printed_codes.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "codes/code_fault.h"
#include "codes/series.h"
#include "codes/value_text.h"

namespace codes {
namespace {

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

int digitAt(std::string_view text, std::size_t at) {
  return text[at] - '0';
}

std::optional<PrintedReading> smdDigits(std::string_view code) {
  if (!allDigits(code)) return std::nullopt;
  if (code == "0") return PrintedReading{PrintedKind::smdThreeDigit, Decimal{}, {}, {}};
  if (code.size() != 3 && code.size() != 4) return std::nullopt;
  // Significant digits, then the number of zeros: 472 = 47 x 10^2, 4702 = 470 x 10^2.
  const std::size_t last = code.size() - 1;
  const std::int64_t number = std::stoll(std::string(code.substr(0, last)));
  const PrintedKind kind =
      code.size() == 3 ? PrintedKind::smdThreeDigit : PrintedKind::smdFourDigit;
  return PrintedReading{kind, Decimal::of(number, digitAt(code, last)), {}, {}};
}

// EIA-96: the number of an E96 value (01 = 100 ... 96 = 976) and a multiplier letter,
// as the EIA-96 marking tables give them (R and S are other names of Y and X, H of B).
std::optional<PrintedReading> eia96(std::string_view code) {
  static constexpr std::array<std::pair<char, int>, 12> letters = {{{'Z', -3},
                                                                    {'Y', -2},
                                                                    {'R', -2},
                                                                    {'X', -1},
                                                                    {'S', -1},
                                                                    {'A', 0},
                                                                    {'B', 1},
                                                                    {'H', 1},
                                                                    {'C', 2},
                                                                    {'D', 3},
                                                                    {'E', 4},
                                                                    {'F', 5}}};
  if (code.size() != 3 || !allDigits(code.substr(0, 2))) return std::nullopt;
  const int index = digitAt(code, 0) * 10 + digitAt(code, 1);
  const auto e96 = seriesNamed("E96").values;
  if (index < 1 || index > static_cast<int>(e96.size())) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(code[2])));
  for (const auto& [l, exponent] : letters) {
    if (l == letter) {
      return PrintedReading{PrintedKind::eia96,
                            Decimal::of(e96[static_cast<std::size_t>(index - 1)], exponent),
                            {},
                            PrintedTolerance{Decimal::of(1), Decimal::of(1)}};
    }
  }
  return std::nullopt;
}

struct ToleranceLetter {
  char letter;
  Decimal percent;     // for capacitances above 10 pF
  Decimal picofarads;  // for 10 pF and less; zero where the letter has none
};

// IEC 60062:2016, tolerance letters; B to G stand for a tolerance in pF on
// capacitances of 10 pF and less. Z is the asymmetric +80/-20 %.
constexpr std::array<ToleranceLetter, 8> kToleranceLetters = {{
    {'B', Decimal::of(1, -1), Decimal::of(1, -1)},
    {'C', Decimal::of(25, -2), Decimal::of(25, -2)},
    {'D', Decimal::of(5, -1), Decimal::of(5, -1)},
    {'F', Decimal::of(1), Decimal::of(1)},
    {'G', Decimal::of(2), Decimal::of(2)},
    {'J', Decimal::of(5), Decimal{}},
    {'K', Decimal::of(10), Decimal{}},
    {'M', Decimal::of(20), Decimal{}},
}};

bool withTolerance(PrintedReading& reading, char letter) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  reading.letter = letter;
  if (letter == 'Z') {
    reading.tolerance = PrintedTolerance{Decimal::of(20), Decimal::of(80)};
    return true;
  }
  for (const ToleranceLetter& t : kToleranceLetters) {
    if (t.letter != letter) continue;
    const bool picofarads = reading.value <= Decimal::of(10) && !t.picofarads.isZero();
    const Decimal amount = picofarads ? t.picofarads : t.percent;
    reading.tolerance = PrintedTolerance{amount, amount, picofarads};
    return true;
  }
  return false;
}

// Two digits and a multiplier digit in pF (EIA-198 and IEC 60062: the number of
// zeros 0 to 6, and 8 for x 0.01, 9 for x 0.1), then a tolerance letter if any.
std::optional<PrintedReading> ceramic(std::string_view code) {
  if (code.size() < 3 || code.size() > 4 || !allDigits(code.substr(0, 3))) return std::nullopt;
  const int multiplier = digitAt(code, 2);
  if (multiplier == 7) return std::nullopt;
  const int exponent = multiplier == 8 ? -2 : multiplier == 9 ? -1 : multiplier;
  PrintedReading reading{PrintedKind::ceramic,
                         Decimal::of(digitAt(code, 0) * 10 + digitAt(code, 1), exponent),
                         {},
                         {}};
  if (reading.value.isZero()) return std::nullopt;
  if (code.size() == 4 && !withTolerance(reading, code[3])) return std::nullopt;
  return reading;
}

}  // namespace

bool isCapacitor(PrintedKind kind) {
  return kind == PrintedKind::ceramic;
}

std::vector<PrintedReading> readPrintedCode(std::string_view code) {
  std::vector<PrintedReading> readings;
  if (const std::optional<Decimal> ohms = readLetterCode(code)) {
    readings.push_back({PrintedKind::letterCode, *ohms, {}, {}});
  }
  for (auto reader : {smdDigits, eia96, ceramic}) {
    if (std::optional<PrintedReading> reading = reader(code)) readings.push_back(*reading);
  }
  if (readings.empty())
    throw CodeError({.fault = Fault::unreadableCode, .input = std::string(code)});
  return readings;
}

bool looksPrinted(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace codes
