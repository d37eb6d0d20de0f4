#include "pane_cells.h"

#include <cstdlib>
#include <sstream>
#include <utility>

namespace frontend_test {
namespace {

struct Pen {
  Colour foreground{255, 255, 255}, background;
  bool reverse = false;
};

void applySgr(const std::string& parameters, Pen& pen) {
  std::vector<int> numbers;
  std::istringstream in(parameters);
  for (std::string part; std::getline(in, part, ';');) numbers.push_back(std::atoi(part.c_str()));
  if (numbers.empty()) numbers.push_back(0);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 0) pen = {};
    if (n == 7) pen.reverse = true;
    if (n == 27) pen.reverse = false;
    if (n == 39) pen.foreground = Pen{}.foreground;
    if (n == 49) pen.background = Pen{}.background;
    if ((n == 38 || n == 48) && i + 4 < numbers.size() && numbers[i + 1] == 2) {
      (n == 38 ? pen.foreground : pen.background) = {numbers[i + 2], numbers[i + 3],
                                                     numbers[i + 4]};
      i += 4;
    }
  }
}

// Decodes one UTF-8 character at `at`, moving past it.
char32_t nextCharacter(const std::string& text, std::size_t& at) {
  const unsigned char first = static_cast<unsigned char>(text[at++]);
  int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
  char32_t c = more == 3   ? first & 0x07
               : more == 2 ? first & 0x0F
               : more == 1 ? first & 0x1F
                           : first;
  for (; more > 0 && at < text.size(); --more) c = c << 6 | (text[at++] & 0x3F);
  return c;
}

}  // namespace

PaneCells parsePane(const std::string& captured, int columns, int rows) {
  // Blanks tmux leaves off at the end of a row stay black blanks.
  PaneCells pane{columns, rows, std::vector<PaneCell>(static_cast<std::size_t>(columns * rows))};
  std::istringstream lines(captured);
  std::string line;
  Pen pen;
  for (int row = 0; row < rows && std::getline(lines, line); ++row) {
    int column = 0;
    for (std::size_t at = 0; at < line.size();) {
      if (line[at] == '\x1b' && at + 1 < line.size() && line[at + 1] == '[') {
        const std::size_t end = line.find('m', at);
        if (end == std::string::npos) break;
        applySgr(line.substr(at + 2, end - at - 2), pen);
        at = end + 1;
        continue;
      }
      const char32_t character = nextCharacter(line, at);
      if (column >= columns) continue;
      PaneCell& cell = pane.cells[static_cast<std::size_t>(row * columns + column++)];
      cell.character = character;
      cell.foreground = pen.reverse ? pen.background : pen.foreground;
      cell.background = pen.reverse ? pen.foreground : pen.background;
    }
  }
  return pane;
}

bool near(Colour a, Colour b, int tolerance) {
  return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
         std::abs(a.blue - b.blue) <= tolerance;
}

}  // namespace frontend_test
