// Values as people write them, the letter-and-digit code, exact decimals with SI
// prefixes, and untrusted input made safe to echo.
#include <gtest/gtest.h>

#include "codes/code_error.h"
#include "codes/value_text.h"
#include "codes_test_support.h"

namespace {

using codes::Decimal;

TEST(ValueText, ReadsResistancesAsPeopleWriteThem) {
  const std::pair<const char*, Decimal> cases[] = {
      {"4k7", Decimal::of(4700)},        {"4.7k", Decimal::of(4700)},
      {"4,7k", Decimal::of(4700)},       {"4700", Decimal::of(4700)},
      {"4R7", Decimal::of(47, -1)},      {"0R47", Decimal::of(47, -2)},
      {"R47", Decimal::of(47, -2)},      {"1M", Decimal::of(1, 6)},
      {"10 MΩ", Decimal::of(1, 7)},      {"4.7 kOhm", Decimal::of(4700)},
      {"470Ω", Decimal::of(470)},        {"470 ohm", Decimal::of(470)},
      {"470R", Decimal::of(470)},        {"1M0", Decimal::of(1, 6)},
      {"2G2", Decimal::of(22, 8)},       {"470m", Decimal::of(47, -2)},
      {" 1K ", Decimal::of(1000)},       {"0", Decimal{}},
      {"1\xE2\x84\xA6", Decimal::of(1)},  // the ohm sign U+2126
  };
  for (const auto& [text, ohms] : cases) EXPECT_EQ(codes::parseResistance(text), ohms) << text;
}

TEST(ValueText, RefusesWhatIsNoResistance) {
  for (const char* text : {"", "  ", "k", "4k7k", "4.7k7", "4x7", "-5", "1e3", "4 7k", "4..7",
                           "4k 7", "Ω", "12345678901234567890", "4µ7"}) {
    EXPECT_THROW(codes::parseResistance(text), codes::CodeError) << text;
  }
  try {
    codes::parseResistance(std::string(100, '9'));
    ADD_FAILURE();
  } catch (const codes::CodeError& e) {
    EXPECT_NE(std::string(e.what()).find("zu lang"), std::string::npos) << e.what();
  }
}

// A comma before exactly three digits reads as a decimal comma or a thousands
// separator: such a value is refused naming both readings; any other comma is a
// decimal comma.
TEST(ValueText, RefusesACommaThatMayBeAThousandsSeparator) {
  const std::pair<const char*, const char*> ambiguous[] = {
      {"1,000", "1 (das Komma als Dezimalkomma) oder 1000 (als Tausendertrennzeichen)"},
      {"1,000k", "1k (das Komma als Dezimalkomma) oder 1000k (als Tausendertrennzeichen)"},
      {"10,000", "10 (das Komma als Dezimalkomma) oder 10000 (als"},
      {"4,700 kΩ", "4.7 kΩ (das Komma als Dezimalkomma) oder 4700 kΩ (als"},
      {"2,200R", "2.2R (das Komma"},
  };
  for (const auto& [text, readings] : ambiguous) {
    try {
      codes::parseResistance(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const codes::CodeError& e) {
      EXPECT_NE(std::string(e.what()).find(readings), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("mehrdeutig"), std::string::npos) << e.what();
    }
  }
  const std::pair<const char*, Decimal> decimalCommas[] = {
      {"4,7k", Decimal::of(4700)},    {"1,5", Decimal::of(15, -1)},
      {"4,75k", Decimal::of(4750)},   {"1,0005", Decimal::of(10005, -4)},
      {"0,470", Decimal::of(47, -2)},  // no one writes a thousand with a leading zero
  };
  for (const auto& [text, ohms] : decimalCommas) {
    EXPECT_EQ(codes::parseResistance(text), ohms) << text;
  }
  for (const char* text : {"1,000,000", "1,000x", "1,000 000"}) {
    try {
      codes::parseResistance(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const codes::CodeError& e) {
      EXPECT_NE(std::string(e.what()).find("kein Widerstandswert"), std::string::npos) << e.what();
    }
  }
}

TEST(ValueText, ReadsTolerancesAndTemperatureCoefficients) {
  EXPECT_EQ(codes::parseTolerance("1%"), Decimal::of(1));
  EXPECT_EQ(codes::parseTolerance("±0,5 %"), Decimal::of(5, -1));
  EXPECT_EQ(codes::parseTolerance("+/-0.05%"), Decimal::of(5, -2));
  EXPECT_EQ(codes::parseTolerance("10"), Decimal::of(10));
  EXPECT_THROW(codes::parseTolerance("viel"), codes::CodeError);
  EXPECT_THROW(codes::parseTolerance("%"), codes::CodeError);
  EXPECT_EQ(codes::parseTempco("50"), 50);
  EXPECT_EQ(codes::parseTempco("50 ppm/K"), 50);
  EXPECT_EQ(codes::parseTempco("15ppm/°C"), 15);
  EXPECT_EQ(codes::parseTempco("-33"), -33);
  EXPECT_THROW(codes::parseTempco("5.5"), codes::CodeError);
  EXPECT_THROW(codes::parseTempco("1234567"), codes::CodeError);
}

// IEC 60062 writes the letter at the decimal point, with at least two digits.
TEST(ValueText, LetterAndDigitCode) {
  const std::pair<Decimal, const char*> cases[] = {
      {Decimal::of(47, -2), "R47"},     {Decimal::of(1, -1), "R10"},
      {Decimal::of(1), "1R0"},          {Decimal::of(47, -1), "4R7"},
      {Decimal::of(47), "47R"},         {Decimal::of(470), "470R"},
      {Decimal::of(1000), "1K0"},       {Decimal::of(4700), "4K7"},
      {Decimal::of(4750), "4K75"},      {Decimal::of(10000), "10K"},
      {Decimal::of(1, 6), "1M0"},       {Decimal::of(22, 8), "2G2"},
      {Decimal::of(1, 12), "1T0"},      {Decimal::of(332, -3), "R332"},
      {Decimal::of(5904, -2), "59R04"},
  };
  for (const auto& [ohms, code] : cases) {
    EXPECT_EQ(codes::letterCode(ohms), code);
    EXPECT_EQ(codes::readLetterCode(code), ohms) << code;
  }
}

TEST(Decimal, PrintsExactlyWithItsPrefix) {
  const std::pair<Decimal, const char*> cases[] = {
      {Decimal::of(4700), "4.7 kΩ"},        {Decimal::of(4465), "4.465 kΩ"},
      {Decimal::of(47, -2), "470 mΩ"},      {Decimal::of(1, 9), "1 GΩ"},
      {Decimal::of(999), "999 Ω"},          {Decimal{}, "0 Ω"},
      {Decimal::of(10001, -2), "100.01 Ω"}, {Decimal::of(1, -3), "1 mΩ"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(codes::withPrefix(value, "Ω"), text);
  EXPECT_EQ(codes::withPrefix(Decimal::of(1, -7), "F"), "100 nF");
  EXPECT_EQ(codes::withPrefix(Decimal::of(15, -13), "F"), "1.5 pF");
  EXPECT_EQ(codes::toString(Decimal::of(-33)), "-33");
  // Numbers far apart compare without being aligned to one exponent.
  EXPECT_LT(Decimal::of(1, -30), Decimal::of(1, 12));
  EXPECT_LT(Decimal::of(-1, 12), Decimal::of(-1, -30));
  EXPECT_LT(Decimal{}, Decimal::of(1, -30));
  EXPECT_LT(Decimal::of(4699), Decimal::of(47, 2));
  EXPECT_EQ(codes::toString(Decimal::of(47, -3)), "0.047");
}

}  // namespace
