// Sixel pictures as this program encodes them, read back by a decoder written from
// the format: every pixel in its colour or left clear, whatever the colours' number.
#include "frontend/terminal/sixel_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using frontend::terminal::kSixelRegisters;
using frontend::terminal::sixelSequence;

struct Rgb {
  int red = 0, green = 0, blue = 0;
};

// What a terminal draws of a sixel sequence: each pixel's colour, or none where no
// sixel set it. `registers` counts the colours it defined.
struct Decoded {
  int width = 0, height = 0;
  std::vector<std::optional<Rgb>> pixels;
  std::size_t registers = 0;
  std::string error;
};

int numberAt(const std::string& text, std::size_t& at) {
  int value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    value = value * 10 + text[at++] - '0';
  return value;
}

Decoded decoded(const std::string& sequence) {
  Decoded out;
  if (sequence.rfind("\x1bP0;1;0q\"", 0) != 0 || !sequence.ends_with("\x1b\\")) {
    out.error = "no sixel sequence with raster attributes";
    return out;
  }
  std::size_t at = 9;
  numberAt(sequence, at);  // aspect numerator
  ++at;
  numberAt(sequence, at);  // aspect denominator
  ++at;
  out.width = numberAt(sequence, at);
  ++at;
  out.height = numberAt(sequence, at);
  out.pixels.assign(static_cast<std::size_t>(out.width * out.height), std::nullopt);
  std::map<int, Rgb> palette;
  int colour = 0, x = 0, top = 0;
  const std::size_t end = sequence.size() - 2;
  while (at < end) {
    const char c = sequence[at++];
    if (c == '#') {
      colour = numberAt(sequence, at);
      if (sequence[at] == ';') {
        ++at;
        numberAt(sequence, at);  // colour space: RGB
        Rgb rgb;
        for (int* channel : {&rgb.red, &rgb.green, &rgb.blue}) {
          ++at;
          *channel = numberAt(sequence, at) * 255 / 100;
        }
        palette[colour] = rgb;
      }
      continue;
    }
    if (c == '$') x = 0;
    if (c == '-') x = 0, top += 6;
    int count = 1;
    char sixel = c;
    if (c == '!') {
      count = numberAt(sequence, at);
      sixel = sequence[at++];
    }
    if (sixel < '?' || sixel > '~') continue;
    for (int i = 0; i < count; ++i, ++x) {
      for (int bit = 0; bit < 6; ++bit) {
        if (((sixel - '?') >> bit & 1) == 0) continue;
        const int y = top + bit;
        if (x >= out.width || y >= out.height || !palette.count(colour)) {
          out.error = "a pixel outside the raster or in an undefined colour";
          continue;
        }
        out.pixels[static_cast<std::size_t>(y * out.width + x)] = palette[colour];
      }
    }
  }
  out.registers = palette.size();
  return out;
}

struct Picture {
  int width, height;
  std::vector<std::uint8_t> rgba;
  void set(int x, int y, Rgb c, std::uint8_t alpha = 0xFF) {
    std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
    pixel[0] = static_cast<std::uint8_t>(c.red);
    pixel[1] = static_cast<std::uint8_t>(c.green);
    pixel[2] = static_cast<std::uint8_t>(c.blue);
    pixel[3] = alpha;
  }
};

Picture filled(int width, int height, Rgb c) {
  Picture picture{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.set(x, y, c);
  }
  return picture;
}

constexpr Rgb kBrown{170, 85, 0}, kYellow{255, 255, 85}, kWhite{255, 255, 255};

// Where the decoded picture is not the picture: the first pixel, or empty.
std::string differences(const Picture& picture, const Decoded& shown, int tolerance) {
  if (!shown.error.empty()) return shown.error;
  if (shown.width != picture.width || shown.height != picture.height) return "another size";
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* pixel =
          &picture.rgba[static_cast<std::size_t>((y * picture.width + x) * 4)];
      const std::optional<Rgb>& got = shown.pixels[static_cast<std::size_t>(y * shown.width + x)];
      const std::string where = std::to_string(x) + "," + std::to_string(y);
      if (pixel[3] < 0x80) {
        if (got) return "clear pixel " + where + " drawn";
        continue;
      }
      if (!got) return "pixel " + where + " left clear";
      if (std::abs(got->red - pixel[0]) > tolerance ||
          std::abs(got->green - pixel[1]) > tolerance ||
          std::abs(got->blue - pixel[2]) > tolerance) {
        return "pixel " + where + " in another colour";
      }
    }
  }
  return "";
}

TEST(SixelSequence, EveryPixelComesBackInItsColourOrClear) {
  Picture patch = filled(64, 12, kBrown);  // two sixel rows, one yellow pixel in them
  patch.set(40, 7, kYellow);
  for (int x = 0; x < 64; ++x) patch.set(x, 0, kWhite);
  Picture clear = filled(16, 12, kBrown);  // a clear text cell in a picture
  for (int y = 2; y < 10; ++y) {
    for (int x = 4; x < 12; ++x) clear.set(x, y, {}, 0);
  }
  Picture uneven = filled(5, 7, kYellow);  // a last sixel row of one pixel row
  uneven.set(4, 6, kWhite);
  Picture mixtures = filled(40, 12, kBrown);  // more colours than registers
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 40; ++x) mixtures.set(x, y, {x * 6, y * 20, (x * 7 + y * 13) % 256});
  }
  struct Case {
    const char* name;
    const Picture& picture;
    int tolerance;  // percentages give 2; shared registers up to half their step more
  };
  const Case cases[] = {{"a lone pixel of a colour", patch, 2},
                        {"clear pixels", clear, 2},
                        {"a height no multiple of six", uneven, 2},
                        {"480 colours", mixtures, 14}};
  for (const Case& c : cases) {
    const std::string sequence = sixelSequence(c.picture.rgba, c.picture.width, c.picture.height);
    const Decoded shown = decoded(sequence);
    EXPECT_EQ(differences(c.picture, shown, c.tolerance), "") << c.name;
    EXPECT_LE(shown.registers, kSixelRegisters) << c.name;
    EXPECT_FALSE(sequence.ends_with("-\x1b\\")) << c.name << ": a graphics newline at the end";
  }
}

TEST(SixelSequence, NothingForAPictureWithoutPixels) {
  EXPECT_EQ(sixelSequence({}, 0, 0), "");
  EXPECT_EQ(sixelSequence(std::vector<std::uint8_t>(8), 4, 4), "") << "fewer bytes than pixels";
}

}  // namespace
