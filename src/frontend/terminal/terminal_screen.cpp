#include "frontend/terminal/terminal_screen.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <stdexcept>

#include "frontend/terminal/sixel_anchor.h"
#include "frontend/terminal/terminal_signals.h"
#include "frontend/terminal/terminal_type.h"
#include "text/translate.h"

namespace frontend::terminal {
namespace {

// Curses needs a UTF-8 character type to show code page 437 through Unicode; where
// the environment names none, the C library's own UTF-8 locale serves.
void chooseUtf8CharacterType() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The modes the screen runs in, made from the terminal's own: keys one by one as they
// come, no echo, CR and NL left as they are (curses' cbreak, noecho and nonl), no
// flush of the input on Ctrl+C. Ctrl+S, Ctrl+Q, Ctrl+V and Ctrl+O reach the program
// as keys; Ctrl+C keeps its usual meaning. The suspend key (Ctrl+Z) arrives as a byte
// instead of a signal to the whole job: a make or shell around us would stop at once
// and its shell take the terminal back before we restored it.
struct ProgramModes {
  termios modes;
  std::optional<char> suspendKey;
};

ProgramModes programModesFrom(termios modes) {
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  modes.c_lflag |= ISIG | NOFLSH;
  modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF);
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  std::optional<char> suspendKey;
  const cc_t suspend = modes.c_cc[VSUSP];
  if (suspend != _POSIX_VDISABLE && suspend < 0x20 &&
      suspend != 0x1B) {  // a control byte other than Esc, which begins sequences
    suspendKey = static_cast<char>(suspend);
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  }
  return {modes, suspendKey};
}

// Curses writes into memory and cannot ask the terminal for its size: it is told the
// size read from the terminal, and the scroll region it set for its own guess is
// widened to that size.
::screen* newScreen(const std::string& type, FILE* output,
                    const std::optional<TerminalSize>& size) {
  ::screen* screen = newterm(type.c_str(), output, stdin);
  if (screen != nullptr && size) resizeterm(size->rows, size->columns);
  return screen;
}

void appendCapability(std::string& out, const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {  // a padding delay, meaningless to a terminal emulator
      while (*p != '\0' && *p != '>') ++p;
      if (*p == '\0') break;
      continue;
    }
    out.push_back(*p);
  }
}

int brightness(Rgb c) {
  return 2 * c.red + 5 * c.green + c.blue;
}

attr_t attributesOf(const TerminalCell& cell, ColourDepth depth) {
  attr_t attributes = A_NORMAL;
  if (cell.blink) attributes |= A_BLINK;
  if (cell.underline) attributes |= A_UNDERLINE;
  if (needsBold(cell.foreground, depth)) attributes |= A_BOLD;
  // Without colours, a cell lighter behind than in front (the menu's highlight
  // bar, the blocks of a drawing) is shown in reverse so it is not lost.
  if (depth == ColourDepth::none && brightness(cell.background) > brightness(cell.foreground)) {
    attributes |= A_REVERSE;
  }
  return attributes;
}

}  // namespace

TerminalScreen::TerminalScreen(TerminalOutput& output) : output_(output) {
  chooseUtf8CharacterType();
  termios modes{};
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO}) {
    if (tcgetattr(fd, &modes) == 0) {
      savedModes_ = modes;
      modesFd_ = fd;
      break;
    }
  }
  const std::optional<TerminalSize> size = terminalSizeOf(output_.fd());
  screen_ = newScreen(chooseTerminalType(), curses_.file(), size);
  if (screen_ == nullptr) throw std::runtime_error(text::tr("the terminal cannot be taken over"));
  size_ = size.value_or(TerminalSize{COLS, LINES});
  if (has_colors()) {
    start_color();
    depth_ = depthForColourCount(COLORS);
  }
  noecho();
  nonl();
  typeahead(-1);  // never put off drawing because keys are waiting
  if (savedModes_) {
    const ProgramModes program = programModesFrom(*savedModes_);
    programModes_ = program.modes;
    suspendKey_ = program.suspendKey;
    tcsetattr(modesFd_, TCSANOW, &*programModes_);
  }
  erase();
  setEmergencyReset();
}

TerminalScreen::~TerminalScreen() {
  restore();
}

std::string TerminalScreen::resetSequence() const {
  // A string terminator first: output cut off in a picture's sequence ends there.
  std::string bytes = "\x1b\\" + pictureClear_;
  appendCapability(bytes, "sgr0");
  appendCapability(bytes, "op");
  appendCapability(bytes, "cnorm");
  appendCapability(bytes, "rmcup");
  return bytes;
}

void TerminalScreen::setEmergencyReset() const {
  SignalGuard::setEmergencyReset(output_.fd(), modesFd_, savedModes_ ? &*savedModes_ : nullptr,
                                 resetSequence());
}

void TerminalScreen::restore() {
  giveBack(true);
}

void TerminalScreen::restoreAtOnce() {
  giveBack(false);
}

void TerminalScreen::giveBack(bool waitForTerminal) {
  if (restored_) return;
  restored_ = true;
  SignalGuard::setEmergencyReset(-1, -1, nullptr, {});
  const std::string reset = resetSequence();
  if (waitForTerminal) clearPictures();
  endwin();
  // Without the wait, what curses writes on its way out stays in memory: the reset
  // alone is tried.
  const bool written = waitForTerminal && flush();
  delscreen(screen_);
  screen_ = nullptr;
  if (!written) output_.sendOnce(reset);
  if (savedModes_) tcsetattr(modesFd_, TCSANOW, &*savedModes_);
}

bool TerminalScreen::suspend() {
  clearPictures();
  endwin();
  const bool written = flush();  // in the screen's modes, before the shell's are back
  if (savedModes_) tcsetattr(modesFd_, TCSANOW, &*savedModes_);
  return written;
}

void TerminalScreen::resume() {
  if (programModes_) tcsetattr(modesFd_, TCSANOW, &*programModes_);
  resized();
}

void TerminalScreen::resized() {
  clearPictures();
  if (const std::optional<TerminalSize> size = terminalSizeOf(output_.fd())) {
    size_ = *size;
    resizeterm(size->rows, size->columns);
  }
  scrollRegionToSet_ = true;
  clearok(curscr, TRUE);
  shown_ = {};
  shownCursor_.reset();
}

// Curses sets the scroll region when it starts, for the size it believed then; a
// region shorter than the terminal scrolls its rows up under a picture that reaches
// the region's last row. After curses' refresh it is set to every row, and the
// cursor put back where curses believes it is (setting the region moves it).
void TerminalScreen::widenScrollRegion() {
  if (!scrollRegionToSet_) return;
  scrollRegionToSet_ = false;
  const char* region = tigetstr("csr");
  if (region == nullptr || region == reinterpret_cast<char*>(-1)) return;
  writeRaw(tiparm(region, 0, LINES - 1));
  moveCursorBack();
}

void TerminalScreen::moveCursorBack() {
  int row = 0, column = 0;  // where curses believes the cursor is
  getyx(curscr, row, column);
  writeRaw(tiparm(tigetstr("cup"), row, column));
}

void TerminalScreen::drawCell(int column, int row, const TerminalCell& cell) {
  const wchar_t text[2] = {static_cast<wchar_t>(cell.character), L'\0'};
  int pair = 0;
  if (depth_ != ColourDepth::none) {
    pair = alloc_pair(terminalColour(cell.foreground, depth_),
                      terminalColour(cell.background, depth_));
    if (pair < 0) pair = 0;
  }
  cchar_t character;
  setcchar(&character, text, attributesOf(cell, depth_), 0, &pair);
  mvwadd_wch(stdscr, top_ + row, left_ + column, &character);
}

void TerminalScreen::send() {
  output_.send(curses_.take());
}

void TerminalScreen::writeRaw(const std::string& bytes) {
  send();  // what curses wrote goes first
  output_.send(bytes);
}

bool TerminalScreen::flush() {
  send();
  return output_.flush();
}

void TerminalScreen::setPictureClear(const std::string& bytes) {
  pictureClear_ = bytes;
  setEmergencyReset();
}

void TerminalScreen::clearPictures() {
  if (!pictureClear_.empty()) writeRaw(pictureClear_);
}

void TerminalScreen::showPictures(const std::vector<PicturePiece>& pieces, CellSize cell) {
  if (pieces.empty()) return;
  const char* moveTo = tigetstr("cup");  // there: the terminal type was checked for it
  for (const PicturePiece& piece : pieces) {
    const int row = top_ + piece.row, column = left_ + piece.column;
    // A sixel picture down to the last row would scroll the screen: it goes from the
    // screen's corner instead, clear above and left of it, with the cursor there too
    // (in display mode xterm puts it at the corner, foot at the cursor). A terminal
    // that shows no clear pixels (mlterm) leaves the cursor beside it and scrolls not.
    if (piece.protocol == PictureProtocol::sixel && piece.seeThrough && row + piece.rows >= LINES) {
      const std::string anchored =
          anchoredAtScreenCorner(piece.bytes, column * cell.width, row * cell.height);
      if (!anchored.empty()) {
        writeRaw(tiparm(moveTo, 0, 0));
        writeRaw(anchored);
        continue;
      }
    }
    writeRaw(tiparm(moveTo, row, column));
    writeRaw(piece.bytes);
  }
  moveCursorBack();
  // Some terminals (mlterm) show the cursor again after a picture.
  if (shownCursor_ && !shownCursor_->visible) {
    std::string hide;
    appendCapability(hide, "civis");
    writeRaw(hide);
  }
}

CellSize TerminalScreen::cellSize(CellSize fallback) const {
  return cellSizeOf(size_, fallback);
}

void TerminalScreen::showNotice(int columns, int rows) {
  const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
  const std::string lines[] = {text::tr("Terminal too small:"),
                               text::filled(text::tr("{1} characters needed"), {size})};
  erase();
  for (int row = 0; row < 2 && row < LINES; ++row) {
    mvwaddnstr(stdscr, row, 0, lines[row].c_str(), -1);
  }
  curs_set(0);
  wrefresh(stdscr);
  shown_ = {};
  shownCursor_.reset();
}

void TerminalScreen::setCursor(const CursorView& cursor) {
  if (!shownCursor_ || shownCursor_->visible != cursor.visible ||
      shownCursor_->block != cursor.block) {
    curs_set(cursor.visible ? (cursor.block ? 2 : 1) : 0);
  }
  if (cursor.visible) wmove(stdscr, top_ + cursor.row, left_ + cursor.column);
  shownCursor_ = cursor;
}

TerminalScreen::Shown TerminalScreen::show(const CellGrid& grid, const CursorView& cursor) {
  if (LINES < grid.rows || COLS < grid.columns) {
    showNotice(grid.columns, grid.rows);
    return Shown::notice;
  }
  const int left = (COLS - grid.columns) / 2, top = (LINES - grid.rows) / 2;
  const bool everything =
      shown_.columns != grid.columns || shown_.rows != grid.rows || left != left_ || top != top_;
  left_ = left;
  top_ = top;
  if (everything) {
    // The whole terminal cleared as well, so that no colour of an earlier screen's
    // lines stays beside this one.
    erase();
    clearok(curscr, TRUE);
  }
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const TerminalCell& cell = grid.at(column, row);
      if (everything || !(cell == shown_.at(column, row))) drawCell(column, row, cell);
    }
  }
  shown_ = grid;
  setCursor(cursor);
  wrefresh(stdscr);
  widenScrollRegion();
  return everything ? Shown::everything : Shown::changedCells;
}

}  // namespace frontend::terminal
