// The whole program walked by seeded random key streams on every set-up it starts
// in, its invariants checked at every key; a failure names the seed and the set-up,
// and walk::randomKeyScript gives the same stream again from the seed.
#include "walk/program_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace walk {
void PrintTo(const WalkSetup& setup, std::ostream* out) {
  *out << setup.name;
}
}  // namespace walk

namespace {

// The sanitizer build walks fewer streams, so that the suite stays quick there.
#ifdef FARBCODE_SANITIZED
constexpr unsigned kSeeds = 250;
#else
constexpr unsigned kSeeds = 1000;
#endif

class ProgramWalk : public testing::TestWithParam<walk::WalkSetup> {};

TEST_P(ProgramWalk, RandomKeyStreamsKeepTheInvariants) {
  const walk::WalkDrive drive;
  unsigned ringScreens = 0;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 random(seed);
    const std::string script = walk::randomKeyScript(random, walk::kMaxWalkSteps);
    const walk::WalkOutcome outcome =
        walk::walkProgram(GetParam(), script, walk::kMaxWalkSteps, drive.root());
    ASSERT_TRUE(outcome.runnable) << "seed " << seed << ": " << script.substr(0, 200);
    ASSERT_EQ(outcome.fault, "") << "seed " << seed << " on " << GetParam().name;
    ringScreens += outcome.reachedRingScreen ? 1 : 0;
  }
  // The walks get past the menu where the adapter can show the ring screens at all.
  const bool graphics = GetParam().dialog.empty() && (GetParam().adapter == "vga");
  EXPECT_EQ(ringScreens > kSeeds / 2, graphics) << ringScreens << " of " << kSeeds;
}

INSTANTIATE_TEST_SUITE_P(EverySetup, ProgramWalk, testing::ValuesIn(walk::walkSetups()),
                         [](const testing::TestParamInfo<walk::WalkSetup>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A script the walk cannot read, or one that would write files, is not played.
TEST(ProgramWalkScript, AScriptThatIsNotUnderstoodOrWritesFilesIsNoWalk) {
  const walk::WalkDrive drive;
  const walk::WalkSetup& vga = walk::walkSetups().front();
  for (const char* script : {"Up Sapce", "x snap:s.png", "x text:t.txt", "\"open"}) {
    EXPECT_FALSE(walk::walkProgram(vga, script, walk::kMaxWalkSteps, drive.root()).runnable)
        << script;
  }
  EXPECT_TRUE(walk::walkProgram(vga, "x Enter Up*9 Space Esc", walk::kMaxWalkSteps, drive.root())
                  .fault.empty());
}

// The library's end messages contain "Window-"; the same text typed into a form, on
// the screen when the keys run out, is no finding.
TEST(ProgramWalkScript, TextTypedIntoTheFormIsNoFinding) {
  const walk::WalkDrive drive;
  const auto& setups = walk::walkSetups();
  const auto form = std::find_if(setups.begin(), setups.end(),
                                 [](const walk::WalkSetup& s) { return s.dialog == "form"; });
  ASSERT_NE(form, setups.end());
  const walk::WalkOutcome outcome =
      walk::walkProgram(*form, "\"*Window-1 \"", walk::kMaxWalkSteps, drive.root());
  EXPECT_TRUE(outcome.runnable);
  EXPECT_EQ(outcome.fault, "");
}

}  // namespace
