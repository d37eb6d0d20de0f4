// The program's entry: library initialisers, the adapter probe and the decision
// between the main menu loop and a message about an adapter without mode 12.
#include "core/KORVAN.h"
#include "display/display.h"
#include "tpullmnu/TPULLMNU.h"
#include "tstdlib/TSTDLIB.h"
#include "ttools/ttools.h"

namespace {

// The adapter messages go on text page 1, an empty page; an adapter with a single
// text page shows them on page 0 instead, so that they are seen at all.
std::int16_t messagePage() {
  return display::textPageCount() > 1 ? 1 : 0;
}

void prepareScreen() {
  display::clearScreen();
  display::enterMode(0, 0, 0, 0);
  display::setFunctionKeyLine(false);
  display::setCursorVisible(false);
}

void showMessagePage() {
  const std::int16_t page = messagePage();
  display::enterMode(0, 0, page, page);
  display::setTextSize(80, 25);
}

}  // namespace

void startUp() {
  initTools();
  initWindowLibrary(1);
  initPullDownMenu();
  prepareScreen();
  probeDisplayModes();
  showMessagePage();
  // Every test that holds prints in turn; a later message overwrites an earlier one.
  for (const AdapterFinding& finding : findAdapters(modeAvailable)) {
    display::placeCursor(finding.row, finding.column);
    if (finding.isVga) mainMenuLoop();
    display::writeText(finding.message);
    display::writeText("NOTE : Graphic cannot be displayed on screen.");
  }
  display::waitSecondsOrKey(3);
  display::setCursorVisible(true);
  display::endProgram();
}
