// The capacitor kinds of the program's menu read as their screens show them:
// capacitance units, the two tolerance forms, voltages and temperature coefficients.
#include <gtest/gtest.h>

#include "codes/code_fault.h"
#include "codes/component_kinds.h"
#include "codes_test_support.h"

namespace {

using codes::Colour;
using codes::Fault;
using codes::Kind;

using testing_support::bands;
using testing_support::faultOf;

struct Case {
  Kind kind;
  std::vector<codes::Colour> bands;
  const char* shown;  // value and unit
  const char* tolerance;
  const char* extra;  // voltage or temperature coefficient
};

TEST(ComponentKinds, CapacitorScreensShowTheirValues) {
  const Case cases[] = {
      {Kind::tubular4, bands({"schwarz", "schwarz", "gelb", "schwarz"}), "0.00 pF", "+/-2.00 pF",
       ""},
      {Kind::tubular4, bands({"weiß", "weiß", "braun", "schwarz"}), "990.00 pF", "20 %", ""},
      {Kind::tubular4, bands({"braun", "schwarz", "rot", "schwarz"}), "1.00 nF", "20 %", ""},
      {Kind::tubular4, bands({"weiß", "weiß", "gelb", "braun"}), "990.00 nF", "1 %", ""},
      // Exactly 10 pF takes the tolerance in pF, 11 pF the percentage.
      {Kind::tubular4, bands({"braun", "schwarz", "schwarz", "weiß"}), "10.00 pF", "+/-1.00 pF",
       ""},
      {Kind::tubular4, bands({"braun", "schwarz", "schwarz", "grün"}), "10.00 pF", "+/-0.50 pF",
       ""},
      {Kind::tubular4, bands({"braun", "schwarz", "schwarz", "rot"}), "10.00 pF", "+/-0.25 pF", ""},
      {Kind::tubular4, bands({"braun", "schwarz", "schwarz", "braun"}), "10.00 pF", "+/-0.10 pF",
       ""},
      {Kind::tubular4, bands({"braun", "braun", "schwarz", "rot"}), "11.00 pF", "2 %", ""},
      {Kind::tubular5, bands({"orange/violett", "gelb", "violett", "braun", "weiß"}), "470.00 pF",
       "10 %", "100 * 10E-6/°C"},
      {Kind::tubular5, bands({"orange/orange", "braun", "schwarz", "schwarz", "braun"}), "10.00 pF",
       "+/-0.10 pF", "-1500 * 10E-6/°C"},
      {Kind::tubular5, bands({"graugrün/oliv", "rot", "rot", "rot", "grün"}), "2.20 nF", "5 %",
       "33 * 10E-6/°C"},
      {Kind::tubular5, bands({"hellgrün", "rot", "rot", "rot", "grün"}), "2.20 nF", "5 %",
       "-110 * 10E-6/°C"},
      {Kind::fivecolour, bands({"gelb", "violett", "orange", "weiß", "weiß"}), "47.00 nF", "10 %",
       "Folie"},
      {Kind::fivecolour, bands({"gelb", "violett", "orange", "weiß", "rot"}), "47.00 nF", "10 %",
       "250 V"},
      {Kind::fivecolour, bands({"gelb", "violett", "orange", "grün", "blau"}), "47.00 nF", "5 %",
       "630 V"},
      {Kind::tantalum, bands({"braun", "schwarz", "grau", "weiß"}), "100.00 nF", "", "3.0 V"},
      {Kind::tantalum, bands({"weiß", "weiß", "grau", "gelb"}), "990.00 nF", "", "6.3 V"},
      {Kind::tantalum, bands({"braun", "schwarz", "weiß", "grau"}), "1.00 uF", "", "25.0 V"},
      {Kind::tantalum, bands({"weiß", "weiß", "braun", "violett/braun"}), "990.00 uF", "",
       "35.0 V"},
  };
  for (const Case& c : cases) {
    const codes::ScreenTexts r = codes::screenTexts(codes::readAsScreen(c.kind, c.bands));
    EXPECT_EQ(r.quantity, "Kapazität");
    EXPECT_EQ(r.value + " " + r.unit, c.shown) << codes::kindName(c.kind) << " " << c.shown;
    EXPECT_EQ(r.tolerance, c.tolerance) << c.shown;
    EXPECT_EQ(r.voltage.empty() ? r.tempco : r.voltage, c.extra) << c.shown;
  }
}

// The numbers of a reading as the masks write them, and what the voltage ring says.
TEST(ComponentKinds, ReadingsKeepTheShownNumbers) {
  const codes::ScreenReading film =
      codes::readAsScreen(Kind::fivecolour, bands({"gelb", "violett", "orange", "weiß", "weiß"}));
  EXPECT_EQ(film.quantity, codes::Quantity::capacitance);
  EXPECT_EQ(film.value, "47.00");
  EXPECT_EQ(film.tolerancePercent, "10");
  EXPECT_TRUE(film.film);
  EXPECT_FALSE(film.volts.has_value());
  const codes::ScreenReading small = codes::readAsScreen(
      Kind::tubular5, bands({"orange/orange", "braun", "schwarz", "schwarz", "braun"}));
  EXPECT_EQ(small.tolerancePicofarads, "0.10");
  EXPECT_FALSE(small.tolerancePercent.has_value());
  EXPECT_EQ(small.tempcoPpm, "-1500");
  const codes::ScreenReading resistor =
      codes::readAsScreen(Kind::resistor, bands({"gelb", "violett", "rot", "gold"}));
  EXPECT_EQ(resistor.quantity, codes::Quantity::resistance);
  EXPECT_EQ(resistor.unit, "kOhm");
}

TEST(ComponentKinds, RefusesColoursAScreenDoesNotOffer) {
  struct Bad {
    Kind kind;
    std::vector<Colour> bands;
    const char* ring;
    Colour colour;
  };
  const Bad cases[] = {
      {Kind::fivecolour, bands({"gelb", "violett", "orange", "braun", "weiß"}), "D", Colour::brown},
      {Kind::tubular4, bands({"gelb", "violett", "grün", "braun"}), "C", Colour::green},
      {Kind::tantalum, bands({"gelb", "violett", "rot", "weiß"}), "Polari.", Colour::red},
      {Kind::resistor, bands({"gelb", "violett", "gold", "gold"}), "D", Colour::gold},
      {Kind::tubular5, bands({"gold", "gelb", "violett", "braun", "weiß"}), "T", Colour::gold},
  };
  for (const Bad& c : cases) {
    const auto fault = faultOf([&] { codes::readAsScreen(c.kind, c.bands); });
    ASSERT_TRUE(fault.has_value()) << c.ring;
    EXPECT_EQ(fault->fault, Fault::colourNotOnRing);
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_EQ(fault->ring, c.ring);
    EXPECT_EQ(fault->colour, c.colour);
  }
  const auto resistorD = faultOf([] {
    codes::readAsScreen(Kind::resistor, bands({"gelb", "violett", "gold", "gold"}));
  });
  EXPECT_EQ(resistorD->offered,
            bands({"schwarz", "braun", "rot", "orange", "gelb", "grün", "blau"}));
  EXPECT_EQ(faultOf([] {
              codes::readAsScreen(Kind::tantalum, bands({"gelb", "violett", "grau"}));
            }),
            codes::CodeFault(
                {.fault = Fault::wrongRingCount, .given = 3, .kind = Kind::tantalum, .rings = 4}));
  EXPECT_EQ(faultOf([] {
              codes::readAsScreen(Kind::precision, bands({"gelb", "violett", "rot", "gold"}));
            }),
            codes::CodeFault(
                {.fault = Fault::wrongRingCount, .given = 4, .kind = Kind::precision, .rings = 5}));
  EXPECT_EQ(codes::ringLetters(Kind::tantalum), "A B Polari. U");
}

TEST(ComponentKinds, NamesInTheMenuOrder) {
  std::string names;
  for (Kind kind : codes::allKinds()) {
    names += codes::kindName(kind) + " ";
    EXPECT_EQ(codes::parseKind(codes::kindName(kind)), kind);
  }
  EXPECT_EQ(names, "resistor precision ntc tubular4 tubular5 fivecolour tantalum ");
  EXPECT_FALSE(codes::parseKind("Resistor").has_value());
}

}  // namespace
