#pragma once
// The terminal as curses drives it: the alternate screen, the cell grid drawn where
// it changed and centred in a larger terminal, pictures over the grid, the text
// cursor, and a short notice while the terminal is too small.
#include <termios.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/terminal/cell_grid.h"
#include "frontend/terminal/colour_match.h"
#include "frontend/terminal/curses_capture.h"
#include "frontend/terminal/picture_stream.h"
#include "frontend/terminal/terminal_output.h"
#include "frontend/terminal/terminal_size.h"

struct screen;

namespace frontend::terminal {

struct CursorView {
  bool visible = false;
  int row = 0, column = 0;  // 0-based cell
  bool block = false;       // a cursor over most of the cell rather than a line
  bool operator==(const CursorView&) const = default;
};

class TerminalScreen {
 public:
  // Takes over the terminal on standard output, which `output` writes to;
  // std::runtime_error when it cannot.
  explicit TerminalScreen(TerminalOutput& output);
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  enum class Shown { notice, changedCells, everything };
  // Shows the grid (only the cells that changed since the last call) and the cursor;
  // says whether the grid was drawn anew (pictures over it are gone then) or the
  // terminal is too small for it and shows a notice.
  Shown show(const CellGrid& grid, const CursorView& cursor);
  // Says that the terminal is too small, and the size it needs; the next show() draws
  // everything anew.
  void showNotice(int columns, int rows);
  // Writes the pieces at their cells of the grid shown last (cells of `cell` pixels).
  void showPictures(const std::vector<PicturePiece>& pieces, CellSize cell);
  // Hands what was shown to the output, which writes as much as the terminal takes
  // now; flush() waits for the rest.
  void send();
  // Waits until the terminal has taken everything shown; false when an ending signal
  // came first.
  bool flush();
  // What removes the pictures, sent here on resize, suspend and exit (and by the
  // fatal-signal handler); clearPictures() sends it now.
  void setPictureClear(const std::string& bytes);
  void clearPictures();
  // The terminal's size, as it was when taken over or last resized.
  TerminalSize size() const { return size_; }
  // The size of a character cell in pixels: as the terminal reports it for its
  // window, else `fallback`.
  CellSize cellSize(CellSize fallback) const;
  // The terminal changed its size: the size is read again, and the next show() draws
  // everything anew.
  void resized();
  // Gives the terminal back to the shell while the process is stopped (false when an
  // ending signal came before the terminal took it all), then takes it again.
  bool suspend();
  void resume();
  // Leaves the alternate screen and puts the terminal's modes back as they were, once
  // the terminal has taken what was shown (unless an ending signal comes first).
  void restore();
  // The same for an ending signal: what was still to be shown is dropped, the reset
  // is tried once without waiting.
  void restoreAtOnce();

  ColourDepth depth() const { return depth_; }
  // The byte the terminal's suspend key (Ctrl+Z) sends; it no longer stops the job by
  // itself, the frontend suspends when it reads it.
  std::optional<char> suspendKey() const { return suspendKey_; }

 private:
  void giveBack(bool waitForTerminal);
  void drawCell(int column, int row, const TerminalCell& cell);
  void writeRaw(const std::string& bytes);
  void setCursor(const CursorView& cursor);
  void widenScrollRegion();
  // The cursor moved to where curses believes it is, after bytes curses did not write.
  void moveCursorBack();
  std::string resetSequence() const;
  void setEmergencyReset() const;

  TerminalOutput& output_;
  CursesCapture curses_;
  ::screen* screen_ = nullptr;
  std::optional<termios> savedModes_;    // the terminal's modes before, read from modesFd_
  std::optional<termios> programModes_;  // the modes while the screen is shown
  int modesFd_ = -1;
  ColourDepth depth_ = ColourDepth::none;
  CellGrid shown_;  // what the terminal shows now; empty: unknown, draw everything
  std::optional<CursorView> shownCursor_;
  int left_ = 0, top_ = 0;  // where the grid's first cell is
  TerminalSize size_;
  std::optional<char> suspendKey_;
  std::string pictureClear_;
  bool restored_ = false;
  bool scrollRegionToSet_ = true;  // see widenScrollRegion()
};

}  // namespace frontend::terminal
