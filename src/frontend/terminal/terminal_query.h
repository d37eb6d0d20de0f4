#pragma once
// Asks the terminal what it can show: whether it takes kitty graphics (a graphics
// query), the size of its character cells in pixels, the largest sixel picture it
// draws, and its primary device attributes (sixel graphics among them). The attributes come last,
// so their answer ends the wait; a terminal that answers nothing costs the short timeout.
#include <chrono>
#include <string>
#include <string_view>

#include "frontend/terminal/terminal_size.h"

namespace frontend::terminal {

struct QueryAnswer {
  bool answered = false;  // the device attributes came back
  bool sixel = false;
  bool kitty = false;
  int cellWidth = 0, cellHeight = 0;  // pixels; 0: not reported
  PixelArea largestSixel;             // 0 x 0: not reported
  std::string otherBytes;             // what else arrived meanwhile: typed keys
};

// The bytes that ask.
std::string_view terminalQuery();

// Reads the answers out of what the terminal sent.
QueryAnswer parseQueryAnswer(std::string_view bytes);

// Whether `bytes` hold the end of the answer (the device attributes).
bool queryAnswerComplete(std::string_view bytes);

// Reads `inputFd`, once the query was sent, until the answer is complete or `timeout`
// has passed. The terminal must already be out of canonical mode and echo.
QueryAnswer awaitQueryAnswer(int inputFd, std::chrono::milliseconds timeout);

}  // namespace frontend::terminal
