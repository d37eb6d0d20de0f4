#include "frontend/terminal/symbol_picture.h"

#include <chafa.h>

#include <array>
#include <span>
#include <stdexcept>

#include "pc/scanout.h"

namespace frontend::terminal {
namespace {

// libchafa matches symbols on 8x8 samples per cell; these are the edges of the parts
// each kind of symbol divides them into (sextants split 3, 2, 3 rows).
constexpr int kSamples = 8;
constexpr std::array<int, 2> kWhole = {0, 8};
constexpr std::array<int, 3> kHalves = {0, 4, 8};
constexpr std::array<int, 4> kThirds = {0, 3, 5, 8};

struct PartEdges {
  std::span<const int> columns;
  std::span<const int> rows;
};

PartEdges edgesOf(SymbolSet symbols) {
  switch (symbols) {
    case SymbolSet::halfBlocks:
      return {kWhole, kHalves};
    case SymbolSet::quadrants:
      return {kHalves, kHalves};
    case SymbolSet::sextants:
      return {kHalves, kThirds};
  }
  return {kWhole, kHalves};
}

ChafaSymbolTags tagsOf(SymbolSet symbols) {
  // libchafa's VHALF are the upper and lower halves, HHALF the left and right ones.
  int tags = CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_VHALF;
  if (symbols != SymbolSet::halfBlocks) tags |= CHAFA_SYMBOL_TAG_HHALF | CHAFA_SYMBOL_TAG_QUAD;
  if (symbols == SymbolSet::sextants) tags |= CHAFA_SYMBOL_TAG_SEXTANT;
  return static_cast<ChafaSymbolTags>(tags);
}

Rgb rgbOfPacked(gint packed) {
  return {static_cast<std::uint8_t>(packed >> 16 & 0xFF),
          static_cast<std::uint8_t>(packed >> 8 & 0xFF), static_cast<std::uint8_t>(packed & 0xFF)};
}

int mostFrequent(const int (&counts)[16], int except) {
  int best = -1;
  for (int entry = 0; entry < 16; ++entry) {
    if (entry != except && (best < 0 || counts[entry] > counts[best])) best = entry;
  }
  return best;
}

}  // namespace

int representativeEntry(const int (&counts)[16], int lineLength) {
  const int most = mostFrequent(counts, -1);
  const int line = mostFrequent(counts, most);
  return counts[line] > 0 && counts[line] >= lineLength ? line : most;
}

SymbolPicture::SymbolPicture(SymbolSet symbols) : symbols_(symbols) {
  map_ = chafa_symbol_map_new();
  chafa_symbol_map_add_by_tags(map_, tagsOf(symbols));
}

SymbolPicture::~SymbolPicture() {
  if (canvas_ != nullptr) chafa_canvas_unref(canvas_);
  if (config_ != nullptr) chafa_canvas_config_unref(config_);
  chafa_symbol_map_unref(map_);
}

void SymbolPicture::prepare(int columns, int rows) {
  if (canvas_ != nullptr && columns == columns_ && rows == rows_) return;
  if (canvas_ != nullptr) chafa_canvas_unref(canvas_);
  if (config_ == nullptr) {
    config_ = chafa_canvas_config_new();
    chafa_canvas_config_set_symbol_map(config_, map_);
    chafa_canvas_config_set_canvas_mode(config_, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_dither_mode(config_, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config_, FALSE);
    chafa_canvas_config_set_work_factor(config_, 1.0f);
  }
  chafa_canvas_config_set_geometry(config_, columns, rows);
  canvas_ = chafa_canvas_new(config_);
  if (canvas_ == nullptr) throw std::runtime_error("libchafa legt keine Zeichenfläche an");
  columns_ = columns;
  rows_ = rows;
  samples_.assign(static_cast<std::size_t>(columns * rows * kSamples * kSamples * 4), 0);
}

void SymbolPicture::sample(const pc::Machine& m, int columns, int rows) {
  const int cellWidth = m.vga.width() / columns, cellHeight = m.vga.height() / rows;
  const PartEdges edges = edgesOf(symbols_);
  const int stride = columns * kSamples;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      for (std::size_t j = 0; j + 1 < edges.rows.size(); ++j) {
        for (std::size_t i = 0; i + 1 < edges.columns.size(); ++i) {
          const int x0 = column * cellWidth + edges.columns[i] * cellWidth / kSamples;
          const int x1 = column * cellWidth + edges.columns[i + 1] * cellWidth / kSamples;
          const int y0 = row * cellHeight + edges.rows[j] * cellHeight / kSamples;
          const int y1 = row * cellHeight + edges.rows[j + 1] * cellHeight / kSamples;
          int counts[16] = {};
          for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) ++counts[m.vga.pixel(x, y) & 15];
          }
          const int entry = representativeEntry(counts, std::min(x1 - x0, y1 - y0));
          const pc::PackedColour colour = m.vga.palette[static_cast<std::size_t>(entry)];
          const std::uint8_t rgb[3] = {pc::levelTo8Bit(pc::redOf(colour)),
                                       pc::levelTo8Bit(pc::greenOf(colour)),
                                       pc::levelTo8Bit(pc::blueOf(colour))};
          for (int sy = edges.rows[j]; sy < edges.rows[j + 1]; ++sy) {
            for (int sx = edges.columns[i]; sx < edges.columns[i + 1]; ++sx) {
              const int at = ((row * kSamples + sy) * stride + column * kSamples + sx) * 4;
              unsigned char* sampleBytes = &samples_[static_cast<std::size_t>(at)];
              sampleBytes[0] = rgb[0];
              sampleBytes[1] = rgb[1];
              sampleBytes[2] = rgb[2];
              sampleBytes[3] = 0xFF;
            }
          }
        }
      }
    }
  }
}

void SymbolPicture::paint(const pc::Machine& machine, CellGrid& grid) {
  prepare(grid.columns, grid.rows);
  sample(machine, grid.columns, grid.rows);
  const int width = grid.columns * kSamples, height = grid.rows * kSamples;
  chafa_canvas_draw_all_pixels(canvas_, CHAFA_PIXEL_RGBA8_UNASSOCIATED, samples_.data(), width,
                               height, width * 4);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const std::size_t index = static_cast<std::size_t>(row * grid.columns + column);
      if (machine.vga.graphicsText[index] != 0) continue;
      gint foreground = 0, background = 0;
      chafa_canvas_get_colors_at(canvas_, column, row, &foreground, &background);
      TerminalCell& cell = grid.cells[index];
      cell = TerminalCell{};
      cell.character = chafa_canvas_get_char_at(canvas_, column, row);
      cell.foreground = rgbOfPacked(foreground);
      cell.background = rgbOfPacked(background);
      // One colour over the whole cell is a blank in it: the same picture, a plainer glyph.
      if (cell.character == U'\u2588') cell.background = cell.foreground;
      if (cell.character == U'\u2588' || cell.character == U' ' ||
          cell.foreground == cell.background) {
        cell.character = U' ';
        cell.foreground = cell.background;
      }
    }
  }
}

}  // namespace frontend::terminal
