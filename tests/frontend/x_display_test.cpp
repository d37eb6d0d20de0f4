// The tests' own X client: what the X server reports goes into the running test as a
// failed check, and the test goes on to its end, where its processes are cleaned up.
#include "x_display.h"

#include <gtest/gtest-spi.h>

namespace {

using frontend_test::VirtualDisplay;

TEST(VirtualDisplay_, AnXErrorIsAFailedCheckOfTheTest) {
  VirtualDisplay display;
  constexpr Window kNoSuchWindow = 0x7ffffff0;
  EXPECT_NONFATAL_FAILURE(display.windowPicture(kNoSuchWindow), "BadWindow");
}

TEST(VirtualDisplay_, ALostConnectionIsAFailedCheckOfTheTest) {
  VirtualDisplay display;
  display.stopServer();
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(display.waitForWindow("farbcode"), 0u),
                          "connection to the X server broke");
}

}  // namespace
