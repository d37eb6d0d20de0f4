// The adapter probe: which of the display modes 1 to 13 can be entered, and what
// adapter that combination of modes stands for.
#include "core/KORVAN.h"
#include "display/display.h"
#include "pc/interface/failure.h"

ModeTable modeAvailable{};

void probeDisplayModes() {
  for (std::int16_t n = 1; n <= 13; ++n) {
    // The trap covers the mode attempt only: a mode the adapter lacks is recorded as 0.
    try {
      display::enterMode(n);
      modeAvailable[static_cast<std::size_t>(n)] = n;
    } catch (const pc::Failure&) {
      modeAvailable[static_cast<std::size_t>(n)] = 0;
    }
  }
}

std::vector<AdapterFinding> findAdapters(const ModeTable& modes) {
  const auto m = [&modes](int n) { return modes[static_cast<std::size_t>(n)]; };
  std::vector<AdapterFinding> found;
  const auto report = [&found](std::int16_t column, const char* message) {
    found.push_back({false, 12, column, message});
  };
  if (m(2) == 2 && m(9) == 0 && m(11) == 0) report(17, "          CGA Card Installed !");
  if (m(3) == 3) report(17, "       Hercules Card Installed !");
  if (m(9) == 9 && m(11) == 0) report(30, " EGA Card (Color) Installed !");
  if (m(10) == 10 && m(11) == 0) report(30, "       EGA Card (B/W) installed !");
  if (m(12) == 12) {
    found.push_back({true, 12, 30, ""});
    return found;
  }
  if (m(11) == 11 && m(12) == 0) report(30, "         MCGA Card Installed !");
  // An adapter with the monochrome EGA mode has graphics: its message must not be
  // overwritten by the one for no graphics at all.
  if (m(2) == 0 && m(3) == 0 && m(10) == 0) report(30, "       No Graphic Card Installed !");
  return found;
}
