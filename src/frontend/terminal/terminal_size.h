#pragma once
// The size of the terminal in character cells and, where it tells, in pixels: read
// from the terminal device in one place.
#include <optional>

namespace frontend::terminal {

struct CellSize {
  int width = 8, height = 16;  // pixels
  bool operator==(const CellSize&) const = default;
};

// An area in pixels.
struct PixelArea {
  int width = 0, height = 0;
  bool operator==(const PixelArea&) const = default;
};

struct TerminalSize {
  int columns = 0, rows = 0;
  int pixelWidth = 0, pixelHeight = 0;  // 0: not reported
  bool operator==(const TerminalSize&) const = default;
};

// What the terminal on `fd` says of its size; nothing where it says nothing.
std::optional<TerminalSize> terminalSizeOf(int fd);

// A character cell in pixels, as the reported window size gives it, else `fallback`.
CellSize cellSizeOf(const TerminalSize& size, CellSize fallback);

}  // namespace frontend::terminal
