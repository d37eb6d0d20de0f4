// Text mode in the window under Xvfb, at the first window size (720x540) and at twice
// that: the rows of text evenly spaced and the menu's frame lines of one weight, in
// the sharp scaling (4:3, whole numbers then smoothly) and exactly so in the
// whole-number one; the host pointer visible over the menu.
#include <gtest/gtest.h>
// After gtest: X11 defines None, which gtest uses as a name.
#include <X11/extensions/Xfixes.h>

#include <cmath>
#include <thread>

#include "process_watch.h"
#include "tmux_session.h"
#include "x_display.h"

namespace {

using namespace frontend_test;

// Where the menu's picture (720x400) sits in the window.
struct Placement {
  double x, y, scaleX, scaleY;
};

struct ScalingCase {
  const char* name;
  int screenWidth, screenHeight;  // the window opens at 720x540 times what fits
  const char* scaling;
  int windowWidth, windowHeight;
  Placement placement;
  bool exact;  // rows and lines exactly equal
};

const ScalingCase kCases[] = {
    {"sharp, 720x540", 1280, 1024, "sharp", 720, 540, {0, 0, 1, 1.35}, false},
    {"sharp, 1440x1080", 1700, 1300, "sharp", 1440, 1080, {0, 0, 2, 2.7}, false},
    {"whole, 720x540", 1280, 1024, "whole", 720, 540, {0, 70, 1, 1}, true},
    {"whole, 1440x1080", 1700, 1300, "whole", 1440, 1080, {0, 140, 2, 2}, true},
};

int brightness(const Picture& p, int x, int y) {
  const std::size_t at = static_cast<std::size_t>((y * p.width + x) * 3);
  return p.rgb[at] + p.rgb[at + 1] + p.rgb[at + 2];
}

int green(const Picture& p, int x, int y) {
  return p.rgb[static_cast<std::size_t>((y * p.width + x) * 3 + 1)];
}

// The menu's picture in the window once it shows: its blue background below the menu.
// A window that went (SDL's own, while it starts) is looked for again.
Picture waitForMenu(VirtualDisplay& display, Window& window, const ScalingCase& c) {
  Picture shown;
  for (int attempt = 0; attempt < 100; ++attempt) {
    shown = display.windowPicture(window);
    if (shown.width == 0) window = display.waitForWindow("farbcode");
    if (shown.width == c.windowWidth && shown.height == c.windowHeight) {
      const int x = static_cast<int>(c.placement.x + 600 * c.placement.scaleX);
      const int y = static_cast<int>(c.placement.y + 300 * c.placement.scaleY);
      const std::size_t at = static_cast<std::size_t>((y * shown.width + x) * 3);
      if (shown.rgb[at] == 0 && shown.rgb[at + 1] == 0 && shown.rgb[at + 2] == 170) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return shown;
}

// Where brightness steps between the rows around `row` (a row of the 720x400 picture),
// in window pixels: from the plateau above to the one below, to a fraction of a pixel.
double edgeAt(const Picture& p, int x, int row, const Placement& place) {
  const double expected = place.y + row * place.scaleY;
  const int above = static_cast<int>(std::floor(expected - 2 * place.scaleY));
  const int below = static_cast<int>(std::ceil(expected + 2 * place.scaleY));
  const double high = brightness(p, x, above), low = brightness(p, x, below);
  double position = above + 1;
  for (int y = above + 1; y < below; ++y) position += (brightness(p, x, y) - low) / (high - low);
  return position;
}

// How much a red frame line on the grey of the menu weighs: the green it takes away,
// in whole pixels, summed across its thickness.
double lineWeight(const Picture& p, int x, int row, const Placement& place) {
  const double centre = place.y + (row + 0.5) * place.scaleY;
  double weight = 0;
  for (int y = static_cast<int>(centre - 3 * place.scaleY); y <= centre + 3 * place.scaleY; ++y) {
    weight += (170.0 - green(p, x, y)) / 170.0;
  }
  return weight;
}

bool pointerShows(const std::string& displayName) {
  Display* display = XOpenDisplay(displayName.c_str());
  if (display == nullptr) return false;
  bool shows = false;
  if (XFixesCursorImage* cursor = XFixesGetCursorImage(display)) {
    for (int i = 0; i < cursor->width * cursor->height && !shows; ++i) {
      shows = (cursor->pixels[i] >> 24 & 0xFF) != 0;
    }
    XFree(cursor);
  }
  XCloseDisplay(display);
  return shows;
}

TEST(WindowTextMode, EvenRowsAndFrameLinesOfOneWeight) {
  // SDL opens and closes a window of its own while it starts; a window that goes
  // while the search looks at it is an error the search survives, not the end of
  // the test process.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  for (const ScalingCase& c : kCases) {
    VirtualDisplay display(c.screenWidth, c.screenHeight);
    std::vector<std::string> environment = quietLibraries();
    environment.push_back("DISPLAY=" + display.name());
    FarbcodeProcess farbcode({"--frontend", "sdl", "--window-scale", c.scaling, "--keys", "Space"},
                             environment);
    Window window = display.waitForWindow("farbcode");
    ASSERT_NE(window, 0u) << c.name << farbcode.errors();
    const Picture menu = waitForMenu(display, window, c);
    ASSERT_EQ(menu.width, c.windowWidth) << c.name;
    ASSERT_EQ(menu.height, c.windowHeight) << c.name;
    const Placement& place = c.placement;
    // Row edges beside the menu: the bar's lower edge, the shadow's top and bottom.
    const int beside = static_cast<int>(place.x + 383.5 * place.scaleX);
    for (const int row : {16, 32, 112}) {
      const double edge = edgeAt(menu, beside, row, place);
      const double expected = place.y + row * place.scaleY;
      if (c.exact) {
        EXPECT_EQ(edge, expected) << c.name << ": the edge of pixel row " << row;
      } else {
        EXPECT_NEAR(edge, expected, 1.0) << c.name << ": the edge of pixel row " << row;
      }
    }
    // The frame's upper and lower line, one pixel row each in the 720x400 picture.
    const int across = static_cast<int>(place.x + 200.5 * place.scaleX);
    const double upper = lineWeight(menu, across, 23, place);
    const double lower = lineWeight(menu, across, 87, place);
    EXPECT_NEAR(upper, place.scaleY, c.exact ? 0.0 : place.scaleY * 0.05) << c.name;
    EXPECT_NEAR(lower, place.scaleY, c.exact ? 0.0 : place.scaleY * 0.05) << c.name;
    shellOutput("DISPLAY=" + display.name() + " xdotool mousemove --window " +
                std::to_string(window) + " 300 200");
    EXPECT_TRUE(pointerShows(display.name())) << c.name << ": the pointer over the menu";
  }
}

}  // namespace
