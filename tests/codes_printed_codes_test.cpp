// Codes printed on parts: SMD resistors (three and four digits, EIA-96), the
// letter-and-digit code, and ceramic capacitors with their tolerance letters.
#include <gtest/gtest.h>

#include "codes/code_error.h"
#include "codes/printed_codes.h"
#include "codes_test_support.h"

namespace {

using codes::Decimal;
using codes::PrintedKind;

struct Reading {
  PrintedKind kind;
  Decimal value;  // ohms or pF
  std::string tolerance;
};

struct Case {
  const char* code;
  std::vector<Reading> readings;
};

TEST(PrintedCodes, ReadsEveryReadingACodeHas) {
  const Case cases[] = {
      {"472",
       {{PrintedKind::smdThreeDigit, Decimal::of(4700), ""},
        {PrintedKind::ceramic, Decimal::of(4700), ""}}},
      {"104",
       {{PrintedKind::smdThreeDigit, Decimal::of(1, 5), ""},
        {PrintedKind::ceramic, Decimal::of(1, 5), ""}}},
      {"100",
       {{PrintedKind::smdThreeDigit, Decimal::of(10), ""},
        {PrintedKind::ceramic, Decimal::of(10), ""}}},
      {"4702", {{PrintedKind::smdFourDigit, Decimal::of(47000), ""}}},
      {"1001", {{PrintedKind::smdFourDigit, Decimal::of(1000), ""}}},
      {"4R7", {{PrintedKind::letterCode, Decimal::of(47, -1), ""}}},
      {"R47", {{PrintedKind::letterCode, Decimal::of(47, -2), ""}}},
      {"10R0", {{PrintedKind::letterCode, Decimal::of(10), ""}}},
      {"01C", {{PrintedKind::eia96, Decimal::of(10000), "±1 %"}}},
      {"68X", {{PrintedKind::eia96, Decimal::of(499, -1), "±1 %"}}},
      {"96Z", {{PrintedKind::eia96, Decimal::of(976, -3), "±1 %"}}},
      {"104K",
       {{PrintedKind::letterCode, Decimal::of(104000), ""},
        {PrintedKind::ceramic, Decimal::of(1, 5), "±10 %"}}},
      {"473J", {{PrintedKind::ceramic, Decimal::of(47000), "±5 %"}}},
      {"229C", {{PrintedKind::ceramic, Decimal::of(22, -1), "±0.25 pF"}}},
      {"108B", {{PrintedKind::ceramic, Decimal::of(1, -1), "±0.1 pF"}}},
      {"100F", {{PrintedKind::ceramic, Decimal::of(10), "±1 pF"}}},
      {"101F", {{PrintedKind::ceramic, Decimal::of(100), "±1 %"}}},
      {"224Z", {{PrintedKind::ceramic, Decimal::of(22, 4), "+80/−20 %"}}},
      {"0", {{PrintedKind::smdThreeDigit, Decimal{}, ""}}},
  };
  for (const Case& c : cases) {
    const std::vector<codes::PrintedReading> readings = codes::readPrintedCode(c.code);
    ASSERT_EQ(readings.size(), c.readings.size()) << c.code;
    for (std::size_t i = 0; i < readings.size(); ++i) {
      EXPECT_EQ(readings[i].kind, c.readings[i].kind) << c.code;
      EXPECT_EQ(readings[i].value, c.readings[i].value) << c.code;
      EXPECT_EQ(readings[i].toleranceText, c.readings[i].tolerance) << c.code;
    }
  }
}

TEST(PrintedCodes, RefusesWhatIsNoCode) {
  for (const char* code : {"47", "97C", "00C", "01Q", "477J", "4X7", "47000", "104Q", "12K3K"}) {
    EXPECT_THROW(codes::readPrintedCode(code), codes::CodeError) << code;
  }
}

}  // namespace
