// `decode --kind` agrees with the program: for every ring combination of the
// resistor screens, the kind's reading gives the value, unit and tolerance the
// screen shows. The colours each ring offers are read off the running screen; the
// values come from the program's own tables and resistance line.
#include <gtest/gtest.h>

#include <functional>

#include "codes/code_error.h"
#include "codes/component_kinds.h"
#include "core/KORVAN.h"
#include "display/display.h"
#include "program_run.h"
#include "screens/resistor_rings.h"
#include "screens/screens.h"

namespace {

using testing_support::keyUp;
using testing_support::kSpace;
using testing_support::ProgramRun;

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "   4.70  kOhm" as "4.70 kOhm".
std::string singleBlanks(const std::string& text) {
  std::string out;
  for (char ch : trimmed(text)) {
    if (ch != ' ' || out.back() != ' ') out += ch;
  }
  return out;
}

// The screen after space on `ringsBefore` rings and cursor up `ups` times.
std::unique_ptr<ProgramRun> runScreen(void (*screen)(), int ringsBefore, int ups) {
  auto run = std::make_unique<ProgramRun>();
  initColourTables();
  display::enterMode(12);
  display::loadPalette(colourPalettes, resistorPalette);
  run->type(std::vector<std::string>(static_cast<std::size_t>(ringsBefore), kSpace));
  run->type(std::vector<std::string>(static_cast<std::size_t>(ups), keyUp()));
  run->run(screen);
  return run;
}

// The colour name a ring row shows: "Ring B : Farbe = gelb      Wert = ..." gives "gelb".
std::string shownName(const std::string& row) {
  const std::string label = "Farbe = ";
  const std::size_t from = row.find(label) + label.size();
  return row.substr(from, row.find("  ", from) - from);
}

// The ring's table entries in the order the screen cycles through them, from its
// first colour until that colour comes round again.
template <std::size_t N>
std::vector<const ColourEntry*> ringCycle(void (*screen)(), int ring, int row,
                                          const std::array<ColourEntry, N>& table) {
  std::vector<const ColourEntry*> cycle;
  for (int ups = 0; ups <= static_cast<int>(N); ++ups) {
    const std::string name = shownName(runScreen(screen, ring, ups)->row(row));
    const auto entry = std::find_if(table.begin() + 1, table.end(), [&](const ColourEntry& e) {
      return trimmed(pc::cp437ToUtf8(e.name)) == name;
    });
    if (entry == table.end()) {
      ADD_FAILURE() << "ring " << ring << " shows " << name << ", which its table has not";
      break;
    }
    if (!cycle.empty() && &*entry == cycle.front()) return cycle;
    cycle.push_back(&*entry);
  }
  ADD_FAILURE() << "ring " << ring << " never came round";
  return cycle;
}

codes::Colour colourOf(const ColourEntry& entry) {
  const std::string name = trimmed(pc::cp437ToUtf8(entry.name));
  const std::optional<codes::Colour> colour = codes::parseColour(name);
  EXPECT_TRUE(colour.has_value()) << name;
  return colour.value_or(codes::Colour::none);
}

struct ResistorScreenCase {
  codes::Kind kind;
  void (*screen)();
  int digitRows;  // rings before the multiplier ring
};

TEST(DecodeKindAgreesWithTheProgram, EveryRingCombinationOfTheResistorScreens) {
  initColourTables();
  const ResistorScreenCase cases[] = {{codes::Kind::resistor, standardResistorScreen, 2},
                                      {codes::Kind::precision, precisionResistorScreen, 3},
                                      {codes::Kind::ntc, ntcResistorScreen, 2}};
  for (const ResistorScreenCase& c : cases) {
    SCOPED_TRACE(codes::kindName(c.kind));
    const int firstDigitRow = c.digitRows == 3 ? 16 : 18;
    std::vector<std::vector<const ColourEntry*>> digits;
    for (int ring = 0; ring < c.digitRows; ++ring) {
      digits.push_back(ringCycle(c.screen, ring, firstDigitRow + 2 * ring, digitTable));
    }
    const auto multipliers = ringCycle(c.screen, c.digitRows, 22, multiplierTable);
    const auto tolerances = ringCycle(c.screen, c.digitRows + 1, 24, toleranceTable);
    int combinations = 0;
    // Every choice of digits, as the screen's readings add them up.
    std::function<void(std::size_t, float, std::vector<codes::Colour>)> choose =
        [&](std::size_t ring, float number, std::vector<codes::Colour> bands) {
          if (ring < digits.size()) {
            for (const ColourEntry* d : digits[ring]) {
              auto more = bands;
              more.push_back(colourOf(*d));
              choose(ring + 1, number * 10 + d->value, more);
            }
            return;
          }
          for (const ColourEntry* m : multipliers) {
            const ResistanceReading shown = readResistance(number, m->value);
            for (const ColourEntry* t : tolerances) {
              auto all = bands;
              all.push_back(colourOf(*m));
              all.push_back(colourOf(*t));
              const codes::ScreenReading r = codes::readAsScreen(c.kind, all);
              ++combinations;
              ASSERT_EQ(r.value + " " + r.unit,
                        trimmed(display::formatWithMask(shown.value, "####.##")) + " " +
                            trimmed(shown.unit))
                  << number << " x " << m->value;
              ASSERT_EQ(r.tolerance, trimmed(display::formatWithMask(t->value, "##")) + " %");
            }
          }
        };
    choose(0, 0, {});
    // A colour the screen does not offer on a ring is refused there.
    std::vector<std::vector<const ColourEntry*>> rings = digits;
    rings.push_back(multipliers);
    rings.push_back(tolerances);
    std::vector<codes::Colour> firsts;
    for (const auto& ring : rings) firsts.push_back(colourOf(*ring.front()));
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
      for (int k = 0; k <= static_cast<int>(codes::Colour::violetBrown); ++k) {
        const auto colour = static_cast<codes::Colour>(k);
        const bool offered =
            std::any_of(rings[ring].begin(), rings[ring].end(),
                        [&](const ColourEntry* e) { return colourOf(*e) == colour; });
        auto bands = firsts;
        bands[ring] = colour;
        if (!offered) {
          EXPECT_THROW(codes::readAsScreen(c.kind, bands), codes::CodeError)
              << "ring " << ring << " " << codes::germanName(colour);
        }
      }
    }
    std::size_t expected = multipliers.size() * tolerances.size();
    for (const auto& ring : digits) expected *= ring.size();
    EXPECT_EQ(combinations, static_cast<int>(expected));
    EXPECT_GT(combinations, 0);
  }
}

// The same readings as the running screen writes them on its value and tolerance rows.
TEST(DecodeKindAgreesWithTheProgram, WhatTheRunningScreenShows) {
  struct Case {
    codes::Kind kind;
    void (*screen)();
    std::vector<int> ups;  // cursor-up presses on each ring before its space
  };
  const Case cases[] = {
      {codes::Kind::resistor, standardResistorScreen, {4, 7, 2, 1}},
      {codes::Kind::precision, precisionResistorScreen, {9, 9, 9, 6, 1}},
      {codes::Kind::precision, precisionResistorScreen, {1, 0, 0, 8, 0}},
      {codes::Kind::ntc, ntcResistorScreen, {1, 0, 8, 4}},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    initColourTables();
    display::enterMode(12);
    display::loadPalette(colourPalettes, resistorPalette);
    for (int ups : c.ups) {
      run.type(std::vector<std::string>(static_cast<std::size_t>(ups), keyUp()));
      run.type({kSpace});
    }
    run.run(c.screen);
    std::vector<codes::Colour> bands;
    const int firstRow = c.ups.size() == 5 ? 16 : 18;
    for (int ring = 0; ring < static_cast<int>(c.ups.size()); ++ring) {
      bands.push_back(codes::parseColour(shownName(run.row(firstRow + 2 * ring))).value());
    }
    const codes::ScreenReading r = codes::readAsScreen(c.kind, bands);
    const std::string valueRow = run.row(26);
    EXPECT_EQ(singleBlanks(valueRow.substr(valueRow.find('=') + 1)), r.value + " " + r.unit)
        << codes::kindName(c.kind);
    const std::string toleranceRow = run.row(24);
    EXPECT_EQ(trimmed(toleranceRow.substr(toleranceRow.rfind('=') + 1)), r.tolerance);
  }
}

}  // namespace
