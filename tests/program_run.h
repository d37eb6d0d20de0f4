#pragma once
// In-process runs of the program's procedures on a fresh emulated PC: keys are
// pushed into the keyboard buffer, and a procedure that waits for a key after
// the last one stops there, leaving the screen as it was at that moment.
#include <string>
#include <string_view>
#include <vector>

#include "display/display.h"
#include "pc/interface/cp437.h"
#include "pc/interface/failure.h"
#include "pc/machine.h"
#include "pc/scanout.h"
#include "program_harness.h"

namespace testing_support {

// How a run stopped.
enum class Stop { returned, programEnded, keysRanOut };

class ProgramRun : public ProgramHarness {
 public:
  explicit ProgramRun(const pc::MachineConfig& config = {}) : ProgramHarness(config) {}

  void type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) machine.keyboard.push(key);
  }

  template <typename Procedure>
  Stop run(Procedure procedure) {
    try {
      procedure();
      return Stop::returned;
    } catch (const pc::ProgramEnd&) {
      return Stop::programEnded;
    } catch (const pc::InputExhausted&) {
      return Stop::keysRanOut;
    }
  }

  // Row r (from 1) of the visible text as UTF-8, trailing blanks removed.
  std::string row(int r) const {
    std::string text =
        pc::cp437ToUtf8(pc::visibleText(machine).at(static_cast<std::size_t>(r - 1)));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // Palette entry of a screen pixel in the graphics mode.
  int pixel(int x, int y) const { return machine.vga.pixel(x, y); }
};

}  // namespace testing_support
