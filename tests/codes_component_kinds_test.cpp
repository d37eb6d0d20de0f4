// The capacitor kinds of the program's menu read as their screens show them:
// capacitance units, the two tolerance forms, voltages and temperature coefficients.
#include <gtest/gtest.h>

#include "codes/code_error.h"
#include "codes/component_kinds.h"
#include "codes_test_support.h"

namespace {

using codes::Kind;

using testing_support::bands;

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
    const codes::ScreenReading r = codes::readAsScreen(c.kind, c.bands);
    EXPECT_EQ(r.quantity, "Kapazität");
    EXPECT_EQ(r.value + " " + r.unit, c.shown) << codes::kindName(c.kind) << " " << c.shown;
    EXPECT_EQ(r.tolerance, c.tolerance) << c.shown;
    EXPECT_EQ(r.voltage.empty() ? r.tempco : r.voltage, c.extra) << c.shown;
  }
}

TEST(ComponentKinds, RefusesColoursAScreenDoesNotOffer) {
  struct Bad {
    Kind kind;
    std::vector<codes::Colour> bands;
    const char* mentions;
  };
  const Bad cases[] = {
      {Kind::fivecolour, bands({"gelb", "violett", "orange", "braun", "weiß"}), "Ring D (braun)"},
      {Kind::tubular4, bands({"gelb", "violett", "grün", "braun"}), "Ring C (grün)"},
      {Kind::tantalum, bands({"gelb", "violett", "rot", "weiß"}), "Ring Polari. (rot)"},
      {Kind::resistor, bands({"gelb", "violett", "gold", "gold"}), "Ring D (gold)"},
      {Kind::tubular5, bands({"gold", "gelb", "violett", "braun", "weiß"}), "Ring T (gold)"},
      {Kind::tantalum, bands({"gelb", "violett", "grau"}), "4 Ringe (A B Polari. U), 3 angegeben"},
      {Kind::precision, bands({"gelb", "violett", "rot", "gold"}), "5 Ringe (A B C D T)"},
  };
  for (const Bad& c : cases) {
    try {
      codes::readAsScreen(c.kind, c.bands);
      ADD_FAILURE() << c.mentions;
    } catch (const codes::CodeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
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
