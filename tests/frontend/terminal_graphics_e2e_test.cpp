// The graphics screens in the terminal, compared with the headless screenshot of the
// same screen: as block symbols in tmux (every outline and every filled ring in its
// colour), and as sixel and kitty pictures decoded back to pixels.
#include <gtest/gtest.h>
#include <signal.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "pane_cells.h"
#include "process_watch.h"
#include "program_keys.h"
#include "pty_run.h"
#include "support/file_text.h"
#include "tmux_session.h"
#include "x_display.h"

namespace {

using namespace frontend_test;

constexpr int kColumns = 80, kRows = 30;
constexpr int kCellWidth = 8, kCellHeight = 16;
constexpr Colour kOutline{251, 255, 255};  // the drawings' white

// A screen as the headless frontend shows it after `keys`: its picture, and which
// cells hold a visible character.
struct ExpectedScreen {
  Picture picture;
  std::vector<bool> text;  // per cell
  Colour pixel(int x, int y) const {
    const std::size_t at = static_cast<std::size_t>((y * picture.width + x) * 3);
    return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
  }
  bool holdsText(int column, int row) const {
    return text[static_cast<std::size_t>(row * kColumns + column)];
  }
};

ExpectedScreen headlessScreen(const Keys& keys) {
  const std::string dir = temporaryDirectory();
  FarbcodeProcess headless({"--frontend", "headless", "--keys",
                            asScript(keys) + " snap:" + dir + "/screen.png text:" + dir + "/text"},
                           {});
  headless.waitForExit();
  ExpectedScreen screen{readPng(dir + "/screen.png"),
                        std::vector<bool>(static_cast<std::size_t>(kColumns * kRows))};
  std::istringstream rows(test_support::fileText(dir + "/text"));
  std::string line;
  for (int row = 0; row < kRows && std::getline(rows, line); ++row) {
    // One character a cell: the blanks are single bytes, anything else is text.
    int column = 0;
    for (std::size_t at = 0; at < line.size() && column < kColumns; ++column) {
      const unsigned char first = static_cast<unsigned char>(line[at]);
      screen.text[static_cast<std::size_t>(row * kColumns + column)] = first != ' ';
      at += first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    }
  }
  return screen;
}

// The screenshot's pixels a terminal cell shows.
struct Pixels {
  int x0, y0, x1, y1;
};

int outlinePixels(const ExpectedScreen& screen, Pixels pixels) {
  int count = 0;
  for (int y = pixels.y0; y < pixels.y1; ++y) {
    for (int x = pixels.x0; x < pixels.x1; ++x) {
      if (screen.pixel(x, y) == kOutline) ++count;
    }
  }
  return count;
}

// The one colour of the pixels, if they have only one.
std::optional<Colour> plainColour(const ExpectedScreen& screen, Pixels pixels) {
  const Colour first = screen.pixel(pixels.x0, pixels.y0);
  for (int y = pixels.y0; y < pixels.y1; ++y) {
    for (int x = pixels.x0; x < pixels.x1; ++x) {
      if (!(screen.pixel(x, y) == first)) return std::nullopt;
    }
  }
  return first;
}

// Whether the pixels meet a cell of the screenshot that holds text (the terminal shows
// that text as characters at a cell of its own, and paper around it).
bool meetsText(const ExpectedScreen& screen, Pixels pixels) {
  for (int row = pixels.y0 / kCellHeight; row <= (pixels.y1 - 1) / kCellHeight; ++row) {
    for (int column = pixels.x0 / kCellWidth; column <= (pixels.x1 - 1) / kCellWidth; ++column) {
      if (screen.holdsText(column, row)) return true;
    }
  }
  return false;
}

bool cellShows(const PaneCell& cell, Colour colour) {
  return (cell.character != U' ' && near(cell.foreground, colour)) || near(cell.background, colour);
}

struct SymbolScreen {
  const char* name;
  Keys keys;
  const char* text;  // shown once the screen is there
};

// A blank or a block symbol: a cell of the picture rather than of text.
bool isPicture(char32_t character) {
  return character == U' ' || (character >= U'\u2580' && character <= U'\u259F') ||
         (character >= U'\U0001FB00' && character <= U'\U0001FB3B');
}

// A terminal size and the cells the picture fills there: the largest 4:3 area of cells
// twice as high as wide, centred; in fewer than 30 rows, 80 columns and every row.
struct PictureArea {
  int columns, rows;          // the terminal
  int areaColumns, areaRows;  // the picture
  int left() const { return (columns - areaColumns) / 2; }
  int top() const { return (rows - areaRows) / 2; }
  std::string name() const { return std::to_string(columns) + "x" + std::to_string(rows); }
  Pixels pixelsOf(int column, int row) const {
    return {column * kColumns * kCellWidth / areaColumns, row * kRows * kCellHeight / areaRows,
            (column + 1) * kColumns * kCellWidth / areaColumns,
            (row + 1) * kRows * kCellHeight / areaRows};
  }
};

const PictureArea kPictureAreas[] = {
    {80, 24, 80, 24}, {80, 30, 80, 30}, {100, 40, 98, 37}, {132, 43, 114, 43}, {200, 60, 160, 60}};

// Every cell an outline passes through with a line's worth of pixels (as many as the
// cell shows across, and at least a character's width: in a cell of an enlarged picture
// a shorter piece where two outlines meet with fills between them may give way) shows
// the outline's colour, and every cell inside a filled area
// shows the fill: in each set of symbols, at every size, on the title screen and a
// resistor screen with a filled ring.
TEST(TerminalSymbols, OutlinesAndFillsKeepTheirColours) {
  const SymbolScreen screens[] = {
      {"title screen", {}, kTitleScreenText},
      {"resistor screen, ring B yellow", kToStandardResistorScreen + Keys{kUp, kUp, kUp, kUp},
       "Farbe = gelb"},
  };
  // Quadrants where the terminal is not known for sextants, sextants in one that draws
  // them itself (VTE), half blocks when asked for.
  const std::pair<const char*, const char*> sets[] = {
      {"symbols", ""}, {"symbols", "VTE_VERSION=7000 "}, {"halfblocks", ""}};
  for (const SymbolScreen& screen : screens) {
    const ExpectedScreen expected = headlessScreen(screen.keys);
    ASSERT_EQ(expected.picture.width, 640) << screen.name;
    for (const auto& [set, environment] : sets) {
      for (const PictureArea& area : kPictureAreas) {
        const std::string name =
            std::string(screen.name) + ", " + environment + set + ", " + area.name();
        TmuxSession session(std::string(environment) + "TERM=xterm-256color COLORTERM=truecolor " +
                                shellQuoted(FARBCODE_BINARY) +
                                " --frontend terminal --terminal-graphics " + set + "; sleep 600",
                            area.columns, area.rows);
        ASSERT_TRUE(session.waitForText(kTitleScreenText)) << name << session.screen();
        std::vector<std::string> keys;
        for (const Key& key : screen.keys) keys.emplace_back(key.tmux);
        session.sendKeys(keys);
        ASSERT_TRUE(session.waitForText(screen.text)) << name << session.screen();
        const PaneCells pane = parsePane(session.screenWithColours(), area.columns, area.rows);
        int outlineCells = 0, plainCells = 0;
        for (int row = 0; row < area.areaRows; ++row) {
          for (int column = 0; column < area.areaColumns; ++column) {
            const Pixels pixels = area.pixelsOf(column, row);
            if (meetsText(expected, pixels)) continue;
            const PaneCell& cell = pane.at(area.left() + column, area.top() + row);
            if (!isPicture(cell.character)) continue;  // text placed beside its own cells
            if (outlinePixels(expected, pixels) >= std::max(pixels.x1 - pixels.x0, kCellWidth)) {
              ++outlineCells;
              EXPECT_TRUE(cellShows(cell, kOutline))
                  << name << ": the outline is lost in cell " << column << "," << row << " ("
                  << outlinePixels(expected, pixels) << " pixels of it), shown as U+" << std::hex
                  << static_cast<int>(cell.character) << std::dec << " in " << cell.foreground.red
                  << "," << cell.foreground.green << "," << cell.foreground.blue << " on "
                  << cell.background.red << "," << cell.background.green << ","
                  << cell.background.blue;
            }
            if (const std::optional<Colour> plain = plainColour(expected, pixels)) {
              ++plainCells;
              EXPECT_TRUE(cell.character == U' ' && near(cell.background, *plain))
                  << name << ": cell " << column << "," << row << " is not its one colour";
            }
          }
        }
        EXPECT_GT(outlineCells, 50) << name;
        EXPECT_GT(plainCells, area.areaColumns * area.areaRows / 3) << name;
      }
    }
  }
}

}  // namespace

namespace {

using namespace frontend_test;

// A picture piece the terminal was sent: the sequence and the cell it was placed at.
struct SentPiece {
  int column = 0, row = 0;  // 0-based
  std::string sequence;
  // A sixel picture sent in display mode goes from the screen's corner; its first
  // pixels, this many to the left and above, are transparent.
  int paddingLeft = 0, paddingTop = 0;
};

// The transparent margin a sixel picture from the screen's corner begins with: empty
// sixel rows ('-' before any data), then a run of empty sixels ("!N?").
void readPadding(SentPiece& piece) {
  const std::size_t raster = piece.sequence.find('"');
  if (raster == std::string::npos) return;
  std::size_t at = piece.sequence.find_first_not_of("0123456789;", raster + 1);
  while (at < piece.sequence.size() && piece.sequence[at] == '-') {
    piece.paddingTop += 6;
    ++at;
  }
  int run = 0, length = 0;
  if (std::sscanf(piece.sequence.c_str() + at, "!%d?%n", &run, &length) == 1 && length > 0) {
    piece.paddingLeft = run;
  }
}

// The sequences beginning with `introducer` and ending in ST, each with the cell the
// last absolute cursor move before it went to.
std::vector<SentPiece> piecesIn(const std::string& output, const std::string& introducer) {
  std::vector<SentPiece> pieces;
  int row = 0, column = 0;
  for (std::size_t at = 0; at < output.size(); ++at) {
    if (output.compare(at, 2, "\x1b[") == 0) {
      const std::size_t end = output.find_first_not_of("0123456789;", at + 2);
      if (end != std::string::npos && output[end] == 'H') {
        const std::string numbers = output.substr(at + 2, end - at - 2);
        const std::size_t semicolon = numbers.find(';');
        if (semicolon != std::string::npos) {
          row = std::stoi(numbers.substr(0, semicolon)) - 1;
          column = std::stoi(numbers.substr(semicolon + 1)) - 1;
        }
      }
    }
    if (output.compare(at, introducer.size(), introducer) == 0) {
      const std::size_t end = output.find("\x1b\\", at);
      if (end == std::string::npos) break;
      const std::string displayMode = "\x1b[?80h";
      const bool fromCorner =
          at >= displayMode.size() &&
          output.compare(at - displayMode.size(), displayMode.size(), displayMode) == 0;
      SentPiece piece{fromCorner ? 0 : column, fromCorner ? 0 : row,
                      output.substr(at, end + 2 - at)};
      if (fromCorner) readPadding(piece);
      pieces.push_back(piece);
      at = end + 1;
    }
  }
  return pieces;
}

// The terminal's picture as the pieces build it up, one after the other; transparent
// pixels leave what was there.
class PictureCanvas {
 public:
  explicit PictureCanvas(int scale)
      : scale_(scale),
        width_(kColumns * kCellWidth * scale),
        pixels_(static_cast<std::size_t>(width_ * kRows * kCellHeight * scale)) {}

  void paint(const SentPiece& piece, int width, int height,
             const std::function<std::optional<Colour>(int, int)>& decoded) {
    const int left = piece.column * kCellWidth * scale_, top = piece.row * kCellHeight * scale_;
    for (int y = piece.paddingTop; y < height; ++y) {
      for (int x = piece.paddingLeft; x < width && left + x < width_; ++x) {
        const std::size_t at = static_cast<std::size_t>((top + y) * width_ + left + x);
        if (at >= pixels_.size()) return;
        if (const std::optional<Colour> colour = decoded(x, y)) pixels_[at] = *colour;
      }
    }
  }

  // Where the picture differs from the screenshot enlarged as the cells are, outside
  // cells with written characters (those stay text, the picture is clear there). A
  // pixel no piece covered counts as black: a blank the program wrote.
  std::string differences(const ExpectedScreen& expected) const {
    int wrong = 0, covered = 0;
    std::string first;
    for (std::size_t at = 0; at < pixels_.size(); ++at) {
      const int x = static_cast<int>(at) % width_, y = static_cast<int>(at) / width_;
      if (expected.holdsText(x / (kCellWidth * scale_), y / (kCellHeight * scale_))) continue;
      covered += pixels_[at] ? 1 : 0;
      const Colour want = expected.pixel(x / scale_, y / scale_);
      if (near(pixels_[at].value_or(Colour{}), want)) continue;
      if (wrong++ == 0) first = " first at " + std::to_string(x) + "," + std::to_string(y);
    }
    if (covered < static_cast<int>(pixels_.size()) / 2) return "the picture covers too little";
    return wrong == 0 ? "" : std::to_string(wrong) + " pixels differ," + first;
  }

 private:
  int scale_, width_;
  std::vector<std::optional<Colour>> pixels_;
};

std::string base64Decoded(const std::string& text) {
  std::string bytes;
  int buffer = 0, bits = 0;
  for (const char c : text) {
    int value = -1;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    if (c >= '0' && c <= '9') value = c - '0' + 52;
    if (c == '+') value = 62;
    if (c == '/') value = 63;
    if (value < 0) continue;
    buffer = buffer << 6 | value;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>(buffer >> bits & 0xFF));
    }
  }
  return bytes;
}

int keyValue(const std::string& control, const std::string& key) {
  const std::size_t at = ("," + control).find("," + key + "=");
  return at == std::string::npos ? -1 : std::atoi(control.c_str() + at + key.size() + 1);
}

// The kitty images in the output: each a=T transmission, its chunks joined.
struct KittyImage {
  SentPiece placed;
  int width = 0, height = 0, format = 0;
  std::string pixels;
};

// The payload inflated where it came zlib-compressed (o=z); empty if that fails.
std::string inflated(const std::string& bytes, std::size_t size) {
  std::string out(size, '\0');
  uLongf length = static_cast<uLongf>(size);
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                 reinterpret_cast<const Bytef*>(bytes.data()),
                 static_cast<uLong>(bytes.size())) != Z_OK ||
      length != size) {
    return {};
  }
  return out;
}

std::vector<KittyImage> kittyImages(const std::string& output) {
  std::vector<KittyImage> images;
  std::vector<bool> compressed;
  for (const SentPiece& piece : piecesIn(output, "\x1b_G")) {
    const std::string body = piece.sequence.substr(3, piece.sequence.size() - 5);
    const std::size_t semicolon = body.find(';');
    const std::string control = body.substr(0, semicolon);
    const std::string payload =
        semicolon == std::string::npos ? "" : base64Decoded(body.substr(semicolon + 1));
    if (control.find("a=T") != std::string::npos) {
      images.push_back(
          {piece, keyValue(control, "s"), keyValue(control, "v"), keyValue(control, "f"), payload});
      compressed.push_back(("," + control + ",").find(",o=z,") != std::string::npos);
    } else if (!images.empty()) {
      images.back().pixels += payload;
    }
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    KittyImage& image = images[i];
    const std::size_t size =
        static_cast<std::size_t>(image.width * image.height * image.format / 8);
    if (compressed[i]) image.pixels = inflated(image.pixels, size);
  }
  return images;
}

constexpr const char* kToResistorKeys = " \r";  // past the title screen, Enter on the menu

struct PictureCase {
  const char* name;
  int scale;  // cells of 8x16 pixels times this
};

const PictureCase kPictureCases[] = {{"8x16 cells", 1}, {"16x32 cells", 2}};

// The resistor screen as sixel graphics, each piece decoded by libsixel's sixel2png
// and compared with the headless screenshot enlarged as the cells are.
TEST(TerminalPictures, SixelShowsTheScreenshot) {
  const ExpectedScreen expected = headlessScreen(kToStandardResistorScreen);
  for (const PictureCase& c : kPictureCases) {
    PtyRun run(FARBCODE_BINARY, "xterm-256color",
               {{"--terminal-graphics", "auto"}, 640 * c.scale, 480 * c.scale, "\x1b[?62;4;22c"});
    // The title screen's picture, then what changes it into the resistor screen's.
    std::string output = run.outputUntilQuiet();
    output += run.outputAfterTyping(kToResistorKeys, "Farbe");
    const std::vector<SentPiece> pieces = piecesIn(output, "\x1bP");
    ASSERT_FALSE(pieces.empty()) << c.name << ": a terminal answering with sixel gets sixel";
    PictureCanvas canvas(c.scale);
    const std::string dir = temporaryDirectory();
    for (const SentPiece& piece : pieces) {
      std::ofstream(dir + "/piece.six", std::ios::binary) << piece.sequence;
      shellOutput("sixel2png -i " + dir + "/piece.six -o " + dir + "/piece.png");
      const Picture decoded = readPng(dir + "/piece.png");
      ASSERT_GT(decoded.width, 0) << c.name << ": sixel2png read nothing";
      // sixel2png gives transparent pixels as black: the black of a blank written there.
      canvas.paint(piece, decoded.width, decoded.height,
                   [&](int x, int y) -> std::optional<Colour> {
                     const std::size_t at = static_cast<std::size_t>((y * decoded.width + x) * 3);
                     return Colour{decoded.rgb[at], decoded.rgb[at + 1], decoded.rgb[at + 2]};
                   });
    }
    EXPECT_EQ(canvas.differences(expected), "") << c.name;
    EXPECT_NE(output.find("Farbe"), std::string::npos) << c.name << ": the text is written as text";
  }
}

// The same screen as kitty graphics: the payload's RGBA pixels, where not transparent,
// are the screenshot's.
TEST(TerminalPictures, KittyShowsTheScreenshot) {
  const ExpectedScreen expected = headlessScreen(kToStandardResistorScreen);
  for (const PictureCase& c : kPictureCases) {
    PtyOptions options{{}, 640 * c.scale, 480 * c.scale};
    options.kittyGraphics = true;
    PtyRun run(FARBCODE_BINARY, "xterm-256color", options);
    std::string output = run.outputUntilQuiet();
    output += run.outputAfterTyping(kToResistorKeys, "Farbe");
    const std::vector<KittyImage> images = kittyImages(output);
    ASSERT_FALSE(images.empty()) << c.name
                                 << ": a terminal answering the graphics query gets kitty";
    PictureCanvas canvas(c.scale);
    for (const KittyImage& image : images) {
      ASSERT_TRUE(image.format == 24 || image.format == 32) << c.name << ": f=" << image.format;
      const int channels = image.format / 8;
      ASSERT_EQ(image.pixels.size(),
                static_cast<std::size_t>(image.width * image.height * channels))
          << c.name;
      canvas.paint(image.placed, image.width, image.height,
                   [&](int x, int y) -> std::optional<Colour> {
                     const auto* p = reinterpret_cast<const unsigned char*>(
                         &image.pixels[static_cast<std::size_t>((y * image.width + x) * channels)]);
                     if (channels == 4 && p[3] == 0) return std::nullopt;
                     return Colour{p[0], p[1], p[2]};
                   });
    }
    EXPECT_EQ(canvas.differences(expected), "") << c.name;
  }
}

// The pixels the pictures in the output cover: sixel raster sizes, kitty image sizes.
long picturePixels(const std::string& output) {
  long pixels = 0;
  for (const SentPiece& piece : piecesIn(output, "\x1bP")) {
    int width = 0, height = 0;
    const std::size_t raster = piece.sequence.find('"');
    if (raster != std::string::npos &&
        std::sscanf(piece.sequence.c_str() + raster, "\"1;1;%d;%d", &width, &height) == 2) {
      pixels += static_cast<long>(width - piece.paddingLeft) * (height - piece.paddingTop);
    }
  }
  for (const KittyImage& image : kittyImages(output))
    pixels += static_cast<long>(image.width) * image.height;
  return pixels;
}

// A ring step sends the pictures of a few cells around the ring again, a small part
// of the screen's.
TEST(TerminalPictures, ARingStepSendsOnlyTheChangedCells) {
  for (const char* protocol : {"sixel", "kitty"}) {
    PtyRun run(FARBCODE_BINARY, "xterm-256color", {{"--terminal-graphics", protocol}, 640, 480});
    EXPECT_EQ(picturePixels(run.outputUntilQuiet()), 640 * 480) << protocol << ": the title screen";
    run.outputAfterTyping(kToResistorKeys);
    const long step = picturePixels(run.outputAfterTyping("\x1b[A"));
    EXPECT_GT(step, 0) << protocol;
    EXPECT_LT(step * 4, 640 * 480) << protocol;
  }
}

// The picture grows with the terminal by whole numbers while it keeps 4:3, and fills
// all the rows of a terminal below 30 rows; a resize brings it at the new size.
// The largest sixel picture of the pieces sent: its width and height, from the
// screen's corner where a piece is sent from there.
std::pair<int, int> largestSixel(const std::string& output) {
  std::pair<int, int> largest{0, 0};
  for (const SentPiece& piece : piecesIn(output, "\x1bP")) {
    int width = 0, height = 0;
    const std::size_t raster = piece.sequence.find('"');
    if (raster != std::string::npos &&
        std::sscanf(piece.sequence.c_str() + raster, "\"1;1;%d;%d", &width, &height) == 2) {
      largest = {std::max(largest.first, width), std::max(largest.second, height)};
    }
  }
  return largest;
}

TEST(TerminalPictures, TheTerminalsSizeGivesThePicturesSize) {
  struct Case {
    const char* protocol;
    int columns, rows;
    const char* largestSixel;  // the terminal's answer about it; "" none
    long pixels;               // the title screen's picture, cells of 8x16 pixels
  };
  // A sixel picture stays within what the terminal draws: 1000x1000 where it does not
  // tell (xterm), so that 200x60 gets the largest whole-number picture within that.
  const Case cases[] = {
      {"sixel", 80, 24, "", 640L * 384},  {"sixel", 100, 40, "", 640L * 480},
      {"sixel", 200, 60, "", 640L * 480}, {"sixel", 200, 60, "\x1b[?2;0;2000;2000S", 1280L * 960},
      {"kitty", 80, 24, "", 640L * 384},  {"kitty", 100, 40, "", 640L * 480},
      {"kitty", 200, 60, "", 1280L * 960}};
  for (const Case& c : cases) {
    const std::string name = std::string(c.protocol) + " " + std::to_string(c.columns) + "x" +
                             std::to_string(c.rows) + (*c.largestSixel ? ", told the largest" : "");
    PtyOptions options{{"--terminal-graphics", c.protocol}, c.columns * 8, c.rows * 16};
    options.columns = c.columns;
    options.rows = c.rows;
    options.deviceAttributes = c.largestSixel + options.deviceAttributes;
    PtyRun run(FARBCODE_BINARY, "xterm-256color", options);
    const std::string output = run.outputUntilQuiet();
    EXPECT_EQ(picturePixels(output), c.pixels) << name;
    const auto [width, height] = largestSixel(output);
    EXPECT_TRUE((width <= 1000 && height <= 1000) || *c.largestSixel)
        << name << ": " << width << "x" << height;
  }
  for (const char* protocol : {"sixel", "kitty"}) {
    PtyRun run(FARBCODE_BINARY, "xterm-256color", {{"--terminal-graphics", protocol}, 640, 480});
    ASSERT_EQ(picturePixels(run.outputUntilQuiet()), 640 * 480) << protocol;
    run.resize(200, 60, 1600, 960);
    EXPECT_EQ(picturePixels(run.outputUntilQuiet()),
              std::string(protocol) == "sixel" ? 640L * 480 : 1280L * 960)
        << protocol << " resized";
  }
}

// A terminal wider or taller than its largest sixel picture gets none down to its
// last row: such a band would go from the screen's corner, larger than that.
TEST(TerminalPictures, NoSixelPictureIsLargerThanTheTerminalDraws) {
  struct Case {
    int columns, rows;
  };
  for (const Case& c : {Case{200, 40}, Case{130, 60}, Case{80, 24}, Case{100, 40}}) {
    const std::string name = std::to_string(c.columns) + "x" + std::to_string(c.rows);
    PtyOptions options{{"--terminal-graphics", "sixel"}, c.columns * 8, c.rows * 17};
    options.columns = c.columns;
    options.rows = c.rows;
    PtyRun run(FARBCODE_BINARY, "xterm-256color", options);
    std::string output = run.outputUntilQuiet();
    output += run.outputAfterTyping(kToResistorKeys, "Farbe");
    const auto [width, height] = largestSixel(output);
    EXPECT_GT(width, 0) << name;
    EXPECT_LE(width, 1000) << name;
    EXPECT_LE(height, 1000) << name;
  }
}

// The rows a picture may reach scroll nothing: before the first picture, and again
// after a resize, the scroll region covers every row of the terminal (curses set it
// for 24 rows first, and a band down to row 24 took those rows up a line).
TEST(TerminalPictures, TheScrollRegionCoversEveryRow) {
  const auto lastRegionBeforePicture = [](const std::string& output) {
    const std::size_t picture = output.find("\x1bP");
    std::string last;
    for (std::size_t at = output.find("\x1b["); at < picture; at = output.find("\x1b[", at + 1)) {
      const std::size_t end = output.find_first_not_of("0123456789;", at + 2);
      if (end < picture && output[end] == 'r') last = output.substr(at + 2, end - at - 2);
    }
    return last;
  };
  PtyOptions options{{"--terminal-graphics", "sixel"}, 800, 510};
  PtyRun run(FARBCODE_BINARY, "xterm-256color", options);
  EXPECT_EQ(lastRegionBeforePicture(run.outputUntilQuiet()), "1;30");
  run.resize(100, 40, 1000, 680);
  EXPECT_EQ(lastRegionBeforePicture(run.outputUntilQuiet()), "1;40") << "after the resize";
}

// What a terminal shows as characters of the output: escape sequences and sixel
// pictures taken out, the characters left (control bytes too).
std::string charactersIn(const std::string& output) {
  std::string characters;
  for (std::size_t at = 0; at < output.size();) {
    if (output.compare(at, 2, "\x1bP") == 0) {
      const std::size_t end = output.find("\x1b\\", at);
      at = end == std::string::npos ? output.size() : end + 2;
    } else if (output.compare(at, 2, "\x1b[") == 0) {
      at = output.find_first_not_of("0123456789;?", at + 2);
      at = at == std::string::npos ? output.size() : at + 1;
    } else if (output[at] == '\x1b') {
      at += output.compare(at, 2, "\x1b(") == 0 ? 3 : 2;
    } else {
      characters += output[at++];
    }
  }
  return characters;
}

// Where the terminal cannot show text over a picture, the picture carries the text and
// no character is written once it shows: a character would stand where the picture's
// text no longer is, and a cell written anew erases the picture under it.
TEST(TerminalPictures, WithTheTextInThePictureNoCharacterIsWritten) {
  PtyRun run(FARBCODE_BINARY, "mlterm-256color", {{"--terminal-graphics", "sixel"}, 800, 600});
  run.outputUntilQuiet();
  const std::string toRings = run.outputAfterTyping(kToResistorKeys);
  ASSERT_NE(toRings.find("\x1bP"), std::string::npos) << "no picture of the ring screen";
  // Ring B to yellow, C to violet, D to red: 4.70 kOhm.
  const std::string up = "\x1b[A";
  const std::string ringSteps = run.outputAfterTyping(up + up + up + up + " " + up + up + up + up +
                                                      up + up + up + " " + up + up);
  ASSERT_NE(ringSteps.find("\x1bP"), std::string::npos) << "no picture of the ring steps";
  EXPECT_EQ(charactersIn(ringSteps).find_first_not_of("\r\n"), std::string::npos)
      << "characters written: " << charactersIn(ringSteps);
}

// A resized terminal loses its pictures: kitty's are deleted, and the whole picture
// comes again, centred in the larger terminal; so on the way out.
TEST(TerminalPictures, ResizeAndExitClearThePictures) {
  constexpr const char* kDeleteAll = "\x1b_Ga=d,d=A";
  PtyRun run(FARBCODE_BINARY, "xterm-256color", {{"--terminal-graphics", "kitty"}, 640, 480});
  ASSERT_EQ(picturePixels(run.outputUntilQuiet()), 640 * 480) << "the title screen";
  run.resize(100, 40, 800, 640);  // still 8x16 pixels a cell
  const std::string resized = run.outputUntilQuiet();
  EXPECT_NE(resized.find(kDeleteAll), std::string::npos);
  EXPECT_EQ(picturePixels(resized), 640 * 480);
  const std::vector<KittyImage> images = kittyImages(resized);
  ASSERT_FALSE(images.empty());
  EXPECT_EQ(images.front().placed.column, 10) << "centred across";
  EXPECT_EQ(images.front().placed.row, 5) << "centred down";
  run.outputAfterTyping(" ");                        // the menu
  run.outputAfterTyping("\r");                       // a ring screen
  std::string exit = run.outputAfterTyping("\x1b");  // Esc ends the program
  exit += run.outputUntilQuiet();
  const std::size_t lastPicture = exit.rfind("a=T");
  const std::size_t lastDelete = exit.rfind(kDeleteAll);
  ASSERT_NE(lastDelete, std::string::npos) << "the pictures go on the way out";
  EXPECT_TRUE(lastPicture == std::string::npos || lastPicture < lastDelete);
}

// A terminal that stops reading (one stopped in its tracks, a stuck link) leaves a
// picture half written; a signal still ends the program with the terminal's modes
// back, whatever is left to send. The resistor screen's picture is larger than a
// pseudo-terminal holds: as sixel in cells of 64x128 pixels, as compressed kitty in cells of 32x64.
TEST(TerminalPictures, ASignalEndsItWhileTheTerminalReadsNothing) {
  struct Stall {
    const char* protocol;
    int scale;  // cells of 8x16 pixels times this
  };
  // More than the menu writes (1.3 KB): the picture has filled the terminal's reader.
  constexpr int kUnreadOfAPicture = 4000;
  for (const Stall& stall : {Stall{"sixel", 8}, Stall{"kitty", 4}}) {
    const PtyOptions options{
        {"--terminal-graphics", stall.protocol}, 640 * stall.scale, 480 * stall.scale};
    long whole = 0;  // what the menu and the resistor screen write to a terminal that reads
    {
      PtyRun reading(FARBCODE_BINARY, "xterm-256color", options);
      reading.bytesUntilQuiet();
      whole = reading.bytesAfterTyping(kToResistorKeys);
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
      const std::string name = std::string(stall.protocol) + ", SIG" + sigabbrev_np(signal);
      PtyRun run(FARBCODE_BINARY, "xterm-256color", options);
      run.bytesUntilQuiet();  // the title screen
      run.type(kToResistorKeys);
      ASSERT_TRUE(run.waitUntilStalled(kUnreadOfAPicture)) << name;
      run.signal(signal);
      const std::optional<int> status = run.waitForExit();
      ASSERT_TRUE(status) << name << ": still running a minute after the signal";
      EXPECT_EQ(*status, 128 + signal) << name;
      EXPECT_TRUE(run.modesAsBefore()) << name;
      EXPECT_LT(run.bytesUntilQuiet(), whole)
          << name << ": the terminal got it all, nothing waited";
    }
  }
}

}  // namespace
