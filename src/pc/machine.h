#pragma once
// The emulated PC: a plain state object with behaviour, no frontend code. A test
// builds one in a line: `pc::Machine machine;` is a VGA with a colour display,
// a mouse driver and a virtual clock.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "pc/clock.h"
#include "pc/display_modes.h"
#include "pc/dos_services.h"
#include "pc/font.h"
#include "pc/frontend.h"
#include "pc/interface/registers.h"
#include "pc/interface/text_page.h"
#include "pc/keyboard_buffer.h"
#include "pc/memory.h"
#include "pc/mouse_driver.h"
#include "pc/vga.h"

namespace pc {

enum class MouseSetup {
  none,       // null interrupt 33h vector
  inert,      // the vector points at an interrupt return (CFh): a driver that does nothing
  installed,  // a working driver
};

struct MachineConfig {
  AdapterModel adapter = *adapterPreset("vga");
  bool monochromeDisplay = false;  // forced on by --mono; the adapter may imply it too
  MouseSetup mouse = MouseSetup::installed;
  Clock::Kind clock = Clock::Kind::virtualTime;
  const Font* font = nullptr;  // nullptr: the built-in font
  // The word interrupt 11h reports instead of the one the display implies (tests).
  std::optional<std::uint16_t> equipmentWordOverride = std::nullopt;  // tests: BIOS word as given
  std::filesystem::path driveC = ".";  // the host directory that is drive C:
  // Where drive C:'s directories are read instead of driveC itself (tests).
  std::shared_ptr<const DirectorySource> driveCSource = nullptr;
};

class Machine {
 public:
  explicit Machine(const MachineConfig& config = {});
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Memory memory;
  Vga vga;
  Keyboard keyboard;
  Clock clock;
  MouseDriver mouse;
  DosServices dos;
  Frontend* frontend = nullptr;
  // What the program wrote to the DOS console; shown once the frontend has finished.
  std::string consoleOutput;

  const Font& font() const { return *font_; }
  bool monochromeDisplay() const { return monochrome_; }

  // BIOS equipment word (interrupt 11h): bits 4 and 5 both set for an 80x25
  // monochrome display, 10b for an 80x25 colour display.
  std::uint16_t equipmentWord() const;
  // Segment of the text memory the display shows: B000h monochrome, B800h colour.
  std::uint16_t textSegment() const;
  // The text page the adapter shows, and the one text output goes to.
  TextPageView shownTextPage() const { return {memory, textSegment(), vga.visiblePage}; }
  TextPage activeTextPage() { return {memory, textSegment(), vga.activePage}; }

  // Enters a display mode as the BIOS does: the screen is cleared, colours, viewport
  // and cursor reset. Throws Failure(5) for a mode or page the adapter cannot show.
  void setMode(int number, int activePage, int visiblePage);

  // The general interrupt call: 11h equipment list, 21h DOS, 33h mouse driver.
  void callInterrupt(std::uint8_t number, const Registers& in, Registers& out);

  // Hands control to the frontend (see Frontend::pump); without one, nothing arrives.
  void pump(std::optional<std::chrono::milliseconds> maxWait);

  // Bumped whenever the picture may have changed.
  std::uint64_t generation() const { return memory.generation() + vga.generation; }

 private:
  void installMouseVector(MouseSetup setup);
  bool mouseDriverAnswers() const;
  void clearTextPages();

  const Font* font_;
  bool monochrome_;
  std::optional<std::uint16_t> equipmentWordOverride_;
};

}  // namespace pc
