#include "screen_match.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

#include "frontend/common/picture_scale.h"
#include "frontend/terminal/screen_placement.h"
#include "frontend/terminal/terminal_layout.h"
#include "process_watch.h"
#include "support/file_text.h"

namespace frontend_test {
namespace {

namespace term = frontend::terminal;

using Mean = std::array<int, 3>;

struct Box {
  int left, top, right, bottom;
};

// The program's layout of the screen on the terminal: the cells it takes, centred,
// and what each of them holds.
struct Placement {
  term::TerminalLayout layout;
  term::CellGrid source, cells;
  int left = 0, top = 0;
};

bool isBlank(char32_t character) {
  return character == U' ' || character == U'\u00A0';
}

term::Rgb rgbOf(const Mean& colour) {
  return {static_cast<std::uint8_t>(colour[0]), static_cast<std::uint8_t>(colour[1]),
          static_cast<std::uint8_t>(colour[2])};
}

std::u32string decodedUtf8(const std::string& line) {
  std::u32string text;
  for (std::size_t at = 0; at < line.size();) {
    const unsigned char first = static_cast<unsigned char>(line[at]);
    const int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? first : first & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + static_cast<std::size_t>(i) < line.size(); ++i) {
      code =
          code << 6 | (static_cast<unsigned char>(line[at + static_cast<std::size_t>(i)]) & 0x3F);
    }
    text.push_back(code);
    at += static_cast<std::size_t>(length);
  }
  return text;
}

// The mean colour of a rectangle of the picture.
Mean meanOf(const Picture& picture, int left, int top, int right, int bottom) {
  long sums[3] = {0, 0, 0};
  long count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::size_t at = static_cast<std::size_t>((y * picture.width + x) * 3);
      for (int c = 0; c < 3; ++c) sums[c] += picture.rgb[at + static_cast<std::size_t>(c)];
      ++count;
    }
  }
  if (count == 0) return {0, 0, 0};
  return {static_cast<int>(sums[0] / count), static_cast<int>(sums[1] / count),
          static_cast<int>(sums[2] / count)};
}

// The colour most of a rectangle's pixels have: behind a character, its paper.
Mean commonColourOf(const Picture& picture, int left, int top, int right, int bottom) {
  std::vector<std::pair<Mean, int>> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::size_t at = static_cast<std::size_t>((y * picture.width + x) * 3);
      const Mean colour{picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
      bool found = false;
      for (auto& [known, count] : counts) {
        if (known == colour) {
          ++count;
          found = true;
          break;
        }
      }
      if (!found) counts.push_back({colour, 1});
    }
  }
  std::pair<Mean, int> best{{0, 0, 0}, 0};
  for (const auto& entry : counts) {
    if (entry.second > best.second) best = entry;
  }
  return best.first;
}

std::string text(const Mean& colour) {
  return "(" + std::to_string(colour[0]) + "," + std::to_string(colour[1]) + "," +
         std::to_string(colour[2]) + ")";
}

bool within(const Mean& a, const Mean& b, int tolerance) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(a[static_cast<std::size_t>(c)] - b[static_cast<std::size_t>(c)]) > tolerance) {
      return false;
    }
  }
  return true;
}

int inkPixels(const Picture& picture, int left, int top, int right, int bottom, const Mean& paper) {
  int ink = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::size_t at = static_cast<std::size_t>((y * picture.width + x) * 3);
      int difference = 0;
      for (int c = 0; c < 3; ++c) {
        difference += std::abs(picture.rgb[at + static_cast<std::size_t>(c)] -
                               paper[static_cast<std::size_t>(c)]);
      }
      if (difference > kInkDifference) ++ink;
    }
  }
  return ink;
}

Mean meanOf(const Picture& picture, const Box& box) {
  return meanOf(picture, box.left, box.top, box.right, box.bottom);
}

// The headless text grid as the program's own: each character with the colour most of
// its cell shows as its paper; on a graphics screen only the characters hold text.
term::CellGrid cellGridOf(const HeadlessScreen& screen) {
  term::CellGrid grid;
  grid.columns = screen.columns();
  grid.rows = screen.rows();
  grid.cells.resize(static_cast<std::size_t>(grid.columns * grid.rows));
  grid.text.assign(grid.cells.size(), 0);
  const int width = screen.picture.width / grid.columns, height = screen.picture.height / grid.rows;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const std::size_t at = static_cast<std::size_t>(row * grid.columns + column);
      const Mean paper = commonColourOf(screen.picture, column * width, row * height,
                                        (column + 1) * width, (row + 1) * height);
      grid.cells[at].character =
          screen.text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      grid.cells[at].background = rgbOf(paper);
      grid.text[at] = !screen.graphics() || screen.holdsText(column, row) ? 1 : 0;
    }
  }
  return grid;
}

Placement placementOn(const HeadlessScreen& screen, const TerminalView& terminal) {
  const term::TerminalSize size{terminal.columns, terminal.rows,
                                terminal.columns * terminal.cellWidth,
                                terminal.rows * terminal.cellHeight};
  const term::CellGrid grid = cellGridOf(screen);
  const term::TerminalLayout layout =
      screen.graphics()
          ? term::graphicsLayout(
                size, {screen.picture.width, screen.picture.height, grid.columns, grid.rows},
                {terminal.cellWidth, terminal.cellHeight}, term::PictureFit::wholeScale)
          : term::textLayout(size, {0, 0, grid.columns, grid.rows}, term::lastRowInUse(grid));
  return {layout, grid, term::placedCells(grid, layout), (terminal.columns - layout.columns) / 2,
          (terminal.rows - layout.rows) / 2};
}

// A rectangle of the picture as RGBA, scaled.
pc::RgbaImage scaledPart(const Picture& picture, const Box& part, int width, int height) {
  pc::RgbaImage image{part.right - part.left, part.bottom - part.top, {}};
  image.bytes.reserve(static_cast<std::size_t>(image.width * image.height * 4));
  for (int y = part.top; y < part.bottom; ++y) {
    for (int x = part.left; x < part.right; ++x) {
      const std::size_t at = static_cast<std::size_t>((y * picture.width + x) * 3);
      image.bytes.insert(image.bytes.end(),
                         {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2], 0xFF});
    }
  }
  return frontend::scaledByArea(image, width, height);
}

void paste(const pc::RgbaImage& image, Picture& onto) {
  for (int y = 0; y < std::min(image.height, onto.height); ++y) {
    for (int x = 0; x < std::min(image.width, onto.width); ++x) {
      for (int c = 0; c < 3; ++c) {
        onto.rgb[static_cast<std::size_t>((y * onto.width + x) * 3 + c)] =
            image.bytes[static_cast<std::size_t>((y * image.width + x) * 4 + c)];
      }
    }
  }
}

void fill(Picture& picture, const Box& box, const term::Rgb& colour) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const std::size_t at = static_cast<std::size_t>((y * picture.width + x) * 3);
      picture.rgb[at] = colour.red;
      picture.rgb[at + 1] = colour.green;
      picture.rgb[at + 2] = colour.blue;
    }
  }
}

Box cellBox(int column, int row, int width, int height) {
  return {column * width, row * height, (column + 1) * width, (row + 1) * height};
}

// The headless picture of a graphics screen as the terminal gets it: the text taken
// out (each character's cell in its paper) unless the text is drawn into the picture.
Picture pictureWithoutText(const HeadlessScreen& screen, const term::CellGrid& grid) {
  Picture picture = screen.picture;
  const int width = picture.width / grid.columns, height = picture.height / grid.rows;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      if (grid.holdsText(column, row)) {
        fill(picture, cellBox(column, row, width, height), grid.at(column, row).background);
      }
    }
  }
  return picture;
}

// What the layout's cells should show, pixel for pixel at the terminal's cell size:
// a graphics screen's picture scaled at the top left (black beside it) with each placed
// text cell in its paper; a text screen's shown rows scaled to the cells.
Picture expectedCells(const HeadlessScreen& screen, const Placement& placement,
                      const TerminalView& terminal) {
  const term::TerminalLayout& layout = placement.layout;
  Picture cells{layout.columns * terminal.cellWidth, layout.rows * terminal.cellHeight, {}};
  cells.rgb.assign(static_cast<std::size_t>(cells.width * cells.height * 3), 0);
  const Picture& shot = screen.picture;
  if (!layout.graphics) {
    const int rowHeight = shot.height / screen.rows();
    paste(scaledPart(shot,
                     {0, layout.firstSourceRow * rowHeight, shot.width,
                      (layout.firstSourceRow + layout.rows) * rowHeight},
                     cells.width, cells.height),
          cells);
    return cells;
  }
  if (terminal.textInPicture) {
    paste(scaledPart(shot, {0, 0, shot.width, shot.height}, layout.pictureWidth,
                     layout.pictureHeight),
          cells);
    return cells;
  }
  const Picture picture = pictureWithoutText(screen, placement.source);
  paste(scaledPart(picture, {0, 0, picture.width, picture.height}, layout.pictureWidth,
                   layout.pictureHeight),
        cells);
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      if (placement.cells.holdsText(column, row)) {
        fill(cells, cellBox(column, row, terminal.cellWidth, terminal.cellHeight),
             placement.cells.at(column, row).background);
      }
    }
  }
  return cells;
}

// Empty when the terminal's cell shows what it should: a character some ink on its
// paper, any other cell the expected mean colour.
std::string cellFault(const Placement& placement, const Picture& want, const TerminalView& terminal,
                      int column, int row) {
  const Box wanted = cellBox(column, row, terminal.cellWidth, terminal.cellHeight);
  const Box shown = cellBox(placement.left + column, placement.top + row, terminal.cellWidth,
                            terminal.cellHeight);
  const term::TerminalCell& cell = placement.cells.at(column, row);
  const bool character = placement.cells.holdsText(column, row) && !isBlank(cell.character) &&
                         !(placement.layout.graphics && terminal.textInPicture);
  if (character) {
    const Mean paper{cell.background.red, cell.background.green, cell.background.blue};
    if (inkPixels(terminal.picture, shown.left, shown.top, shown.right, shown.bottom, paper) <
        kInkPixels) {
      return "text cell shows only " + text(paper);
    }
    return "";
  }
  const Mean got = meanOf(terminal.picture, shown), expectedMean = meanOf(want, wanted);
  if (within(got, expectedMean, kMeanTolerance)) return "";
  return "mean " + text(got) + ", expected " + text(expectedMean);
}

}  // namespace

bool HeadlessScreen::holdsText(int column, int row) const {
  return !isBlank(text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

bool HeadlessScreen::shows(const std::string& utf8) const {
  const std::u32string wanted = decodedUtf8(utf8);
  for (const std::u32string& line : text) {
    if (line.find(wanted) != std::u32string::npos) return true;
  }
  return false;
}

HeadlessScreen headlessScreenAfter(const Keys& keys) {
  const std::string dir = temporaryDirectory();
  FarbcodeProcess headless({"--frontend", "headless", "--keys",
                            asScript(keys) + " snap:" + dir + "/screen.png text:" + dir + "/text"},
                           {"LC_ALL=C.UTF-8", "LANGUAGE="});
  headless.waitForExit();
  HeadlessScreen screen{readPng(dir + "/screen.png"), {}};
  std::istringstream rows(test_support::fileText(dir + "/text"));
  for (std::string line; std::getline(rows, line);) screen.text.push_back(decodedUtf8(line));
  return screen;
}

std::string screenDifferences(const HeadlessScreen& expected, const TerminalView& terminal) {
  if (expected.picture.width == 0 || expected.rows() == 0) return "no headless screen";
  const Placement placement = placementOn(expected, terminal);
  const term::TerminalLayout& layout = placement.layout;
  if (terminal.picture.width < (placement.left + layout.columns) * terminal.cellWidth ||
      terminal.picture.height < (placement.top + layout.rows) * terminal.cellHeight) {
    return "the terminal's screenshot is smaller than its cells";
  }
  const Picture want = expectedCells(expected, placement, terminal);
  int wrong = 0;
  std::string first;
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      const std::string fault = cellFault(placement, want, terminal, column, row);
      if (fault.empty()) continue;
      if (++wrong <= 5) {
        first += "\n  cell " + std::to_string(placement.left + column) + "," +
                 std::to_string(placement.top + row) + ": " + fault;
      }
    }
  }
  if (wrong == 0) return "";
  return std::to_string(wrong) + " of " + std::to_string(layout.columns * layout.rows) +
         " cells differ:" + first;
}

bool writePng(const Picture& picture, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

}  // namespace frontend_test
