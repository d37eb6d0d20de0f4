// Codes printed on parts: SMD resistors (three and four digits, EIA-96), the
// letter-and-digit code, and ceramic capacitors with their tolerance letters.
#include <gtest/gtest.h>

#include "codes/code_fault.h"
#include "codes/printed_codes.h"
#include "codes_test_support.h"

namespace {

using codes::Decimal;
using codes::PrintedKind;
using codes::PrintedTolerance;

struct Reading {
  PrintedKind kind;
  Decimal value;  // ohms or pF
  std::optional<PrintedTolerance> tolerance;
};

PrintedTolerance percent(Decimal amount) {
  return {amount, amount};
}

PrintedTolerance picofarads(Decimal amount) {
  return {amount, amount, true};
}

struct Case {
  const char* code;
  std::vector<Reading> readings;
};

TEST(PrintedCodes, ReadsEveryReadingACodeHas) {
  const Case cases[] = {
      {"472",
       {{PrintedKind::smdThreeDigit, Decimal::of(4700), {}},
        {PrintedKind::ceramic, Decimal::of(4700), {}}}},
      {"104",
       {{PrintedKind::smdThreeDigit, Decimal::of(1, 5), {}},
        {PrintedKind::ceramic, Decimal::of(1, 5), {}}}},
      {"100",
       {{PrintedKind::smdThreeDigit, Decimal::of(10), {}},
        {PrintedKind::ceramic, Decimal::of(10), {}}}},
      {"4702", {{PrintedKind::smdFourDigit, Decimal::of(47000), {}}}},
      {"1001", {{PrintedKind::smdFourDigit, Decimal::of(1000), {}}}},
      {"4R7", {{PrintedKind::letterCode, Decimal::of(47, -1), {}}}},
      {"R47", {{PrintedKind::letterCode, Decimal::of(47, -2), {}}}},
      {"10R0", {{PrintedKind::letterCode, Decimal::of(10), {}}}},
      {"01C", {{PrintedKind::eia96, Decimal::of(10000), percent(Decimal::of(1))}}},
      {"68X", {{PrintedKind::eia96, Decimal::of(499, -1), percent(Decimal::of(1))}}},
      {"96Z", {{PrintedKind::eia96, Decimal::of(976, -3), percent(Decimal::of(1))}}},
      {"104K",
       {{PrintedKind::letterCode, Decimal::of(104000), {}},
        {PrintedKind::ceramic, Decimal::of(1, 5), percent(Decimal::of(10))}}},
      {"473J", {{PrintedKind::ceramic, Decimal::of(47000), percent(Decimal::of(5))}}},
      {"229C", {{PrintedKind::ceramic, Decimal::of(22, -1), picofarads(Decimal::of(25, -2))}}},
      {"108B", {{PrintedKind::ceramic, Decimal::of(1, -1), picofarads(Decimal::of(1, -1))}}},
      {"100F", {{PrintedKind::ceramic, Decimal::of(10), picofarads(Decimal::of(1))}}},
      {"101F", {{PrintedKind::ceramic, Decimal::of(100), percent(Decimal::of(1))}}},
      {"224Z",
       {{PrintedKind::ceramic, Decimal::of(22, 4),
         PrintedTolerance{Decimal::of(20), Decimal::of(80)}}}},
      {"0", {{PrintedKind::smdThreeDigit, Decimal{}, {}}}},
  };
  for (const Case& c : cases) {
    const std::vector<codes::PrintedReading> readings = codes::readPrintedCode(c.code);
    ASSERT_EQ(readings.size(), c.readings.size()) << c.code;
    for (std::size_t i = 0; i < readings.size(); ++i) {
      EXPECT_EQ(readings[i].kind, c.readings[i].kind) << c.code;
      EXPECT_EQ(readings[i].value, c.readings[i].value) << c.code;
      EXPECT_EQ(readings[i].tolerance, c.readings[i].tolerance) << c.code;
    }
  }
}

TEST(PrintedCodes, RefusesWhatIsNoCode) {
  for (const char* code : {"47", "97C", "00C", "01Q", "477J", "4X7", "47000", "104Q", "12K3K"}) {
    EXPECT_EQ(testing_support::faultOf([&] { codes::readPrintedCode(code); }),
              codes::CodeFault({.fault = codes::Fault::unreadableCode, .input = code}));
  }
}

}  // namespace
