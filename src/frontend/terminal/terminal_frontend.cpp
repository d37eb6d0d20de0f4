#include "frontend/terminal/terminal_frontend.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "frontend/common/wait_decision.h"
#include "frontend/terminal/picture_source.h"
#include "frontend/terminal/screen_placement.h"
#include "frontend/terminal/terminal_layout.h"
#include "frontend/terminal/terminal_query.h"
#include "pc/interface/failure.h"
#include "pc/machine.h"
#include "text/translate.h"

namespace frontend::terminal {
namespace {

// A terminal sends a key's bytes in one write, but a slow link (ssh over a busy
// line) may part them: 100 ms keeps bytes 40 ms apart one key with room to spare,
// and a lone Esc still answers within a tenth of a second.
constexpr std::chrono::milliseconds kDefaultEscapeDelay{100};

// A terminal answers its queries at once; one that answers nothing delays the start
// by no more than this.
constexpr std::chrono::milliseconds kQueryTimeout{200};
// The largest sixel picture where the terminal does not tell: xterm's, which draws no
// larger one and answers no question about it.
constexpr PixelArea kUntoldSixelLimit{1000, 1000};

CursorView cursorOf(const pc::Machine& machine) {
  const pc::TextCursor& cursor = machine.vga.cursor;
  CursorView view;
  view.visible = machine.vga.isText() && cursor.visible && cursor.startLine <= cursor.stopLine &&
                 cursor.row >= 1 && cursor.row <= machine.vga.mode->textRows &&
                 cursor.column >= 1 && cursor.column <= machine.vga.mode->textColumns;
  if (!view.visible) return view;
  view.row = cursor.row - 1;
  view.column = cursor.column - 1;
  view.block = cursor.stopLine - cursor.startLine >= 2;
  return view;
}

}  // namespace

std::chrono::milliseconds escapeDelayFromEnvironment() {
  const char* text = std::getenv("ESCDELAY");
  int value = 0;
  if (text != nullptr) {
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value);
    if (result.ec == std::errc{} && result.ptr == end && value >= 0) {
      return std::chrono::milliseconds(value);
    }
  }
  return kDefaultEscapeDelay;
}

TerminalFrontend::TerminalFrontend(ScriptPlayer* script, GraphicsRequest graphics)
    : script_(script),
      output_(STDOUT_FILENO, signals_),
      screen_(output_),
      escapeDelay_(escapeDelayFromEnvironment()) {
  chooseGraphicsOutput(graphics);
}

void TerminalFrontend::chooseGraphicsOutput(GraphicsRequest request) {
  QueryAnswer answer;
  // Symbols need no answer; pictures need the cell size, the automatic choice all.
  if (request != GraphicsRequest::symbols && request != GraphicsRequest::halfBlocks) {
    // An ending signal meanwhile leaves the answer out; the first pump ends the program.
    output_.send(terminalQuery());
    if (output_.flush()) answer = awaitQueryAnswer(STDIN_FILENO, kQueryTimeout);
    decoder_.feed(answer.otherBytes);  // keys typed meanwhile
    if (answer.cellWidth > 0) reportedCell_ = {answer.cellWidth, answer.cellHeight};
  }
  const GraphicsChoice choice = chooseGraphics(request, abilitiesFromEnvironment(environ), answer);
  switch (choice.output) {
    case GraphicsChoice::Output::symbols:
      symbols_.emplace(choice.symbols);
      return;
    case GraphicsChoice::Output::sixel:
      pictures_.emplace(PictureProtocol::sixel, pictureTextFromEnvironment(environ));
      sixelLimit_ = answer.largestSixel.width > 0 ? answer.largestSixel : kUntoldSixelLimit;
      break;
    case GraphicsChoice::Output::kitty:
      pictures_.emplace(PictureProtocol::kitty, PictureText::overPicture);
      break;
  }
  screen_.setPictureClear(pictures_->clearSequence());
}

void TerminalFrontend::finish(pc::Machine& /*machine*/) {
  screen_.restore();
}

void TerminalFrontend::endIfSignalled() {
  if (const int signal = SignalGuard::takeEndSignal()) {
    screen_.restoreAtOnce();
    throw pc::ProgramEnd(128 + signal);
  }
}

void TerminalFrontend::handleSignals() {
  endIfSignalled();
  if (SignalGuard::takeSuspend()) suspend();
  if (SignalGuard::takeResize()) {
    screen_.resized();
    shownGeneration_.reset();
    if (pictures_) pictures_->forget();
  }
}

void TerminalFrontend::suspend() {
  if (!screen_.suspend()) endIfSignalled();
  SignalGuard::stopJob();  // the shell takes over until it continues us
  screen_.resume();
  shownGeneration_.reset();
  if (pictures_) pictures_->forget();
}

void TerminalFrontend::present(const pc::Machine& machine) {
  const CursorView cursor = cursorOf(machine);
  if (shownGeneration_ == machine.generation() && cursor == shownCursor_) return;
  shownGeneration_ = machine.generation();
  shownCursor_ = cursor;
  const TerminalSize size = screen_.size();
  if (!fitsMinimum(size)) {
    screen_.showNotice(kMinimumColumns, kMinimumRows);
    if (pictures_) dropPicture();
  } else if (machine.vga.isText()) {
    presentText(machine, size, cursor);
  } else {
    presentGraphics(machine, size);
  }
  screen_.send();  // the pump waits for the terminal to take it
}

void TerminalFrontend::presentText(const pc::Machine& machine, const TerminalSize& size,
                                   const CursorView& cursor) {
  const CellGrid cells = cellsOf(machine);
  const TerminalLayout layout =
      textLayout(size, {0, 0, cells.columns, cells.rows}, lastRowInUse(cells));
  CursorView placed = cursor;
  placed.row -= layout.firstSourceRow;
  placed.visible = cursor.visible && placed.row >= 0 && placed.row < layout.rows;
  screen_.show(placedCells(cells, layout), placed);
  if (pictures_) dropPicture();
}

namespace {

// The graphics screen as the adapter shows it, its text included.
pc::RgbaImage scannedOut(const pc::Machine& machine) {
  pc::RgbaImage image;
  pc::scanOut(machine, image);
  return image;
}

// Where the picture carries the text, the cells under it are black blanks that never
// change: a character there would show wherever the picture does not change with it
// (the picture's text is scaled with the picture, the characters stand where their
// phrase starts), and a cell written anew erases the picture under it (mlterm).
CellGrid withoutCharacters(CellGrid grid) {
  for (TerminalCell& cell : grid.cells) cell = TerminalCell{};
  return grid;
}

}  // namespace

void TerminalFrontend::presentGraphics(const pc::Machine& machine, const TerminalSize& size) {
  const CellGrid cells = cellsOf(machine);
  const SourceScreen source{machine.vga.width(), machine.vga.height(), cells.columns, cells.rows};
  const CellSize cell = screen_.cellSize(reportedCell_);
  const TerminalLayout layout =
      graphicsLayout(sixelLimit_ ? withinSixelLimit(size, source, cell, *sixelLimit_) : size,
                     source, cell, pictures_ ? PictureFit::wholeScale : PictureFit::cells);
  CellGrid grid = placedCells(cells, layout);
  const PictureSource picture = pictureSourceOf(machine, cells);
  if (symbols_) symbols_->paint(picture, layout, grid);
  const bool textInPicture = pictures_ && pictures_->textInPicture();
  const TerminalScreen::Shown shown =
      screen_.show(textInPicture ? withoutCharacters(grid) : grid, CursorView{});
  if (!pictures_) return;
  if (shown != TerminalScreen::Shown::changedCells) dropPicture();
  if (shown == TerminalScreen::Shown::notice) return;
  const PictureGeometry geometry{layout.cell, layout.pictureWidth, layout.pictureHeight};
  screen_.showPictures(
      pictures_->update(textInPicture ? scannedOut(machine) : rgbaOf(picture), grid, geometry),
      layout.cell);
  pictureShown_ = true;
}

void TerminalFrontend::dropPicture() {
  if (pictureShown_) screen_.clearPictures();
  pictures_->forget();
  pictureShown_ = false;
}

bool TerminalFrontend::moveKeysInto(pc::Machine& machine) {
  const std::optional<char> suspendKey = screen_.suspendKey();
  bool moved = false;
  for (const std::string& key : decoder_.takeKeys()) {
    if (suspendKey && key == std::string(1, *suspendKey)) {
      suspend();
      present(machine);  // before the wait: the screen is back at once
    } else {
      machine.keyboard.push(key);
      moved = true;
    }
  }
  return moved;
}

TerminalFrontend::Waited TerminalFrontend::waitForInput(
    std::optional<std::chrono::milliseconds> timeout) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  timespec limit{};
  if (timeout) {
    limit.tv_sec = static_cast<time_t>(timeout->count() / 1000);
    limit.tv_nsec = static_cast<long>(timeout->count() % 1000 * 1000000);
  }
  const int ready = ppoll(&input, 1, timeout ? &limit : nullptr, &signals_.waitMask());
  if (ready < 0) return Waited::signal;
  return ready == 0 ? Waited::timeout : Waited::input;
}

void TerminalFrontend::readInputWithin(std::optional<std::chrono::milliseconds> timeout) {
  switch (waitForInput(timeout)) {
    case Waited::input:
      readInput();
      break;
    case Waited::timeout:
      decoder_.flushPending();
      break;
    case Waited::signal:
      break;
  }
}

void TerminalFrontend::readInput() {
  char bytes[256];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count > 0) {
    decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)));
    return;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  screen_.restore();  // so that main's message lands on the normal screen
  throw pc::InputClosed(text::tr("the standard input is closed"));
}

void TerminalFrontend::pump(pc::Machine& machine,
                            std::optional<std::chrono::milliseconds> maxWait) {
  const WaitLimit limit = waitLimit(WaitClock::now(), maxWait);
  ScriptPlayer* const script = limit.onlyLooking ? nullptr : script_;
  WaitSituation situation;
  for (;;) {
    handleSignals();
    if (!situation.inputArrived) {
      if (script != nullptr && script->playUntilInput(machine)) return;
      present(machine);
      situation.inputArrived = moveKeysInto(machine);
    }
    situation.now = WaitClock::now();
    situation.outputWaiting = output_.queued() > 0;
    situation.keyRest = decoder_.pending() ? std::optional(escapeDelay()) : std::nullopt;
    // A scripted pause is waited out here, where signals and keys still come in.
    situation.scriptPause = script != nullptr ? script->pauseLeft(machine) : std::nullopt;
    const WaitDecision next = decideWait(limit, situation);
    if (next.returnNow) return;
    if (situation.outputWaiting) {
      if (!screen_.flush()) endIfSignalled();
    } else {
      readInputWithin(next.wait);
      situation.lookedAtInput = true;
    }
  }
}

}  // namespace frontend::terminal
