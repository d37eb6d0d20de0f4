// Where the window puts the emulated screen, how the cursor blinks, and how host
// pointer motion becomes mickeys: the window frontend's pure arithmetic.
#include <SDL.h>
#include <gtest/gtest.h>

#include "frontend/common/blink.h"
#include "frontend/common/mouse_motion.h"
#include "frontend/common/picture_layout.h"
#include "frontend/sdl/mouse_buttons.h"

namespace {

using namespace frontend;
using frontend::sdl::buttonBit;
using std::chrono::milliseconds;

struct LayoutCase {
  const char* name;
  int outputWidth, outputHeight, imageWidth, imageHeight;
  WindowScaling scaling;
  PicturePlan expected;
};

TEST(PictureLayout, FourToThreeCentredEvenRows) {
  constexpr WindowScaling sharp = WindowScaling::sharp, whole = WindowScaling::whole;
  const LayoutCase cases[] = {
      {"640x480 exactly", 640, 480, 640, 480, sharp, {{0, 0, 640, 480}}},
      {"doubled", 1280, 960, 640, 480, sharp, {{0, 0, 1280, 960}}},
      {"a little larger than doubled", 1300, 1000, 640, 480, whole, {{10, 20, 1280, 960}}},
      {"wide window: bars left and right", 1920, 1080, 640, 480, sharp, {{320, 60, 1280, 960}}},
      {"640x480 in text mode's first window size", 720, 540, 640, 480, sharp, {{40, 30, 640, 480}}},
      {"smaller than once: the largest 4:3 that fits",
       400,
       400,
       640,
       480,
       sharp,
       {{0, 50, 400, 300}}},
      {"text mode, sharp: 720x400 at once, then smoothly",
       720,
       540,
       720,
       400,
       sharp,
       {{0, 0, 720, 540}, true}},
      {"text mode, sharp: doubled, then smoothly",
       1440,
       1080,
       720,
       400,
       sharp,
       {{0, 0, 1440, 1080}, true}},
      {"text mode, sharp: any 4:3 size", 1000, 800, 720, 400, sharp, {{0, 25, 1000, 750}, true}},
      {"text mode, whole: once with bars", 720, 540, 720, 400, whole, {{0, 70, 720, 400}}},
      {"text mode, whole: doubled across and down",
       1440,
       1080,
       720,
       400,
       whole,
       {{0, 140, 1440, 800}}},
      {"text mode, whole: three times down where it fits",
       1440,
       1300,
       720,
       400,
       whole,
       {{0, 50, 1440, 1200}}},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(planPicture(c.outputWidth, c.outputHeight, c.imageWidth, c.imageHeight, c.scaling),
              c.expected)
        << c.name;
  }
}

TEST(Blink, CursorEveryEightFramesCharactersEverySixteen) {
  const BlinkPhases start = blinkPhasesAt(milliseconds(0));
  EXPECT_TRUE(start.cursorOn);
  EXPECT_TRUE(start.charactersOn);
  EXPECT_EQ(start.untilChange, milliseconds(115)) << "8 frames at 70 Hz, rounded up";
  const BlinkPhases cursorOff = blinkPhasesAt(milliseconds(120));
  EXPECT_FALSE(cursorOff.cursorOn);
  EXPECT_TRUE(cursorOff.charactersOn);
  const BlinkPhases bothOff = blinkPhasesAt(milliseconds(240));
  EXPECT_TRUE(bothOff.cursorOn);
  EXPECT_FALSE(bothOff.charactersOn);
  for (int ms = 0; ms < 1000; ms += 7) {
    const BlinkPhases p = blinkPhasesAt(milliseconds(ms));
    ASSERT_GT(p.untilChange.count(), 0) << ms;
    EXPECT_NE(blinkPhasesAt(milliseconds(ms) + p.untilChange).cursorOn, p.cursorOn) << ms;
  }
}

TEST(MouseMotion, MovesThePointerAsFarAsTheHostPointerOverThePicture) {
  MouseMotion motion;
  // 2 window pixels per dot, the program's ratio of 30 and 20 mickeys per 8 dots.
  const Mickeys m = motion.mickeysFor(16, 16, 2.0, 2.0, 30, 20);
  EXPECT_EQ(m.x, 30);
  EXPECT_EQ(m.y, 20);
}

TEST(MouseMotion, SmallMotionsAddUpInsteadOfGettingLost) {
  MouseMotion motion;
  int x = 0, y = 0;
  for (int i = 0; i < 10; ++i) {  // ten single pixels at 3 pixels per dot, 8 mickeys per 8 dots
    const Mickeys m = motion.mickeysFor(1, -1, 3.0, 3.0, 8, 8);
    x += m.x;
    y += m.y;
  }
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, -3);
}

TEST(MouseMotion, ButtonBitsAsTheDriverReportsThem) {
  EXPECT_EQ(buttonBit(SDL_BUTTON_LEFT), 1);
  EXPECT_EQ(buttonBit(SDL_BUTTON_RIGHT), 2);
  EXPECT_EQ(buttonBit(SDL_BUTTON_MIDDLE), 4);
  EXPECT_EQ(buttonBit(SDL_BUTTON_X1), 0);
}

}  // namespace
