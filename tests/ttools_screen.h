#pragma once
// Test support for the text-mode toolkit: a fresh emulated PC with the toolkit set
// up as start-up does it, readers for text memory cell by cell, and a frontend that
// plays scripted input whenever the program blocks for some.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "display/display.h"
#include "pc/frontend.h"
#include "pc/interface/cp437.h"
#include "pc/interface/failure.h"
#include "pc/machine.h"
#include "program_harness.h"
#include "tpullmnu/TPULLMNU.h"
#include "tstdlib/TSTDLIB.h"
#include "tstdlib/dos_calls.h"
#include "ttools/ttools.h"

namespace toolkit_testing {

// Plays one scripted event per blocking pump; a blocking pump with nothing left
// ends the run the way the headless frontend does. Pumps that may not wait see no
// events, so a reader that polls instead of blocking would get none.
class ScriptedFrontend : public pc::Frontend {
 public:
  using Event = std::function<void(pc::Machine&)>;
  void add(Event event) { events_.push_back(std::move(event)); }
  int blockingPumps() const { return blockingPumps_; }

  void pump(pc::Machine& machine, std::optional<std::chrono::milliseconds> maxWait) override {
    if (maxWait) return;
    ++blockingPumps_;
    if (next_ == events_.size()) throw pc::InputExhausted("a key");
    events_[next_++](machine);
  }

 private:
  std::vector<Event> events_;
  std::size_t next_ = 0;
  int blockingPumps_ = 0;
};

// Attribute bytes shown as one character each, for readable expected screens.
using Legend = std::map<std::uint8_t, char>;

class ToolkitPc : public testing_support::ProgramHarness {
 public:
  explicit ToolkitPc(const pc::MachineConfig& config = {}) : ProgramHarness(config) {}

  void type(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) machine.keyboard.push(key);
  }

  TextCell cell(int column, int row) const {
    const std::uint16_t segment = machine.textSegment();
    const auto offset = static_cast<std::uint16_t>((row - 1) * 160 + (column - 1) * 2);
    return TextCell{machine.memory.read8(segment, offset),
                    machine.memory.read8(segment, static_cast<std::uint16_t>(offset + 1))};
  }

  // The characters of `length` cells from (column, row) on, as UTF-8.
  std::string text(int row, int column = 1, int length = 80) const {
    std::string bytes;
    for (int c = column; c < column + length; ++c)
      bytes += static_cast<char>(cell(c, row).character);
    return pc::cp437ToUtf8(bytes);
  }

  // The attributes of `length` cells from (column, row) on, through `legend`
  // ('?' for an attribute the legend does not name).
  std::string attributes(int row, int column, int length, const Legend& legend) const {
    std::string shown;
    for (int c = column; c < column + length; ++c) {
      const auto found = legend.find(cell(c, row).attribute);
      shown += found == legend.end() ? '?' : found->second;
    }
    return shown;
  }

  // Every byte of the text-memory window of the shown segment (32 KB).
  std::vector<std::uint8_t> textMemory() const {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t offset = 0; offset < 0x8000; ++offset) {
      bytes.push_back(
          machine.memory.read8(machine.textSegment(), static_cast<std::uint16_t>(offset)));
    }
    return bytes;
  }

  // The whole screen in one character and attribute.
  void fillScreen(char character, std::int16_t attribute) {
    writeAt(1, 1, std::string(80 * 25, character), attribute);
  }

  // Fills the screen with a pattern of characters and attributes, so that any
  // change shows.
  void fillPattern() {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        const char character = static_cast<char>('A' + (row * 7 + column) % 26);
        writeAt(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                std::string(1, character), static_cast<std::int16_t>((row + column) % 128 + 1));
      }
    }
  }
};

}  // namespace toolkit_testing
