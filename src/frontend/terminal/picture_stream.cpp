#include "frontend/terminal/picture_stream.h"

#include <algorithm>
#include <cstring>

#include "frontend/common/picture_scale.h"
#include "frontend/terminal/kitty_sequence.h"
#include "frontend/terminal/sixel_sequence.h"

namespace frontend::terminal {
namespace {

// Kitty keeps every image it was sent; after this many partial ones the whole picture
// replaces them all, so that the terminal's store stays small.
constexpr int kMaxPiecesOnTop = 64;

// The picture goes in bands of this many rows of cells, each band only as wide as
// what changed in it. Six rows are whole bands of six sixel pixel rows at any cell
// height.
constexpr int kBandRows = 6;

constexpr const char* kKittyDeleteAll = "\x1b_Ga=d,d=A,q=2\x1b\\";
// Sixel pictures leave the cursor beside them rather than scrolling below the last
// row (private mode 8452); the mode is set back to its default after each picture.
constexpr const char* kSixelCursorBeside = "\x1b[?8452h";
constexpr const char* kSixelCursorBelow = "\x1b[?8452l";

bool sameCell(const pc::RgbaImage& a, const pc::RgbaImage& b, int column, int row, CellSize cell) {
  for (int y = row * cell.height; y < (row + 1) * cell.height; ++y) {
    const std::size_t at = static_cast<std::size_t>((y * a.width + column * cell.width) * 4);
    if (std::memcmp(&a.bytes[at], &b.bytes[at], static_cast<std::size_t>(cell.width * 4)) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

PictureStream::PictureStream(PictureProtocol protocol, PictureText text)
    : protocol_(protocol), text_(text) {}

void PictureStream::forget() {
  shown_ = {};
}

std::string PictureStream::clearSequence() const {
  return protocol_ == PictureProtocol::kitty ? kKittyDeleteAll : "";
}

pc::RgbaImage PictureStream::pictureOf(const pc::RgbaImage& screen, const CellGrid& grid,
                                       PictureGeometry geometry) const {
  const CellSize cell = geometry.cell;
  const pc::RgbaImage scaled = frontend::scaledByArea(screen, geometry.width, geometry.height);
  // Beside a whole-number picture, the rest of its last cells stays black.
  pc::RgbaImage picture{grid.columns * cell.width, grid.rows * cell.height, {}};
  picture.bytes.resize(static_cast<std::size_t>(picture.width * picture.height) * 4);
  for (std::size_t at = 3; at < picture.bytes.size(); at += 4) picture.bytes[at] = 0xFF;
  for (int y = 0; y < std::min(scaled.height, picture.height); ++y) {
    std::memcpy(&picture.bytes[static_cast<std::size_t>(y * picture.width) * 4],
                &scaled.bytes[static_cast<std::size_t>(y * scaled.width) * 4],
                static_cast<std::size_t>(std::min(scaled.width, picture.width)) * 4);
  }
  if (text_ == PictureText::inPicture) return picture;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      if (!grid.holdsText(column, row)) continue;
      // Sixel: clear, the character curses wrote shows. Kitty draws the picture below
      // the text: the paper's colour there, so nothing of an older picture shows.
      const Rgb paper = grid.at(column, row).background;
      const std::uint8_t fill[4] = {paper.red, paper.green, paper.blue, 0xFF};
      for (int y = row * cell.height; y < (row + 1) * cell.height; ++y) {
        for (int x = column * cell.width; x < (column + 1) * cell.width; ++x) {
          std::uint8_t* pixel =
              &picture.bytes[static_cast<std::size_t>((y * picture.width + x) * 4)];
          if (protocol_ == PictureProtocol::kitty) {
            std::memcpy(pixel, fill, 4);
          } else {
            std::memset(pixel, 0, 4);
          }
        }
      }
    }
  }
  return picture;
}

std::vector<PictureStream::CellRect> PictureStream::changedCells(const pc::RgbaImage& picture,
                                                                 const CellGrid& grid,
                                                                 CellSize cell) const {
  const bool everything = shown_.width != picture.width || shown_.height != picture.height;
  std::vector<CellRect> rects;
  for (int top = 0; top < grid.rows; top += kBandRows) {
    const int rows = std::min(kBandRows, grid.rows - top);
    int left = grid.columns, right = -1;
    for (int row = top; row < top + rows; ++row) {
      for (int column = 0; column < grid.columns; ++column) {
        if (!everything && sameCell(picture, shown_, column, row, cell)) continue;
        left = std::min(left, column);
        right = std::max(right, column);
      }
    }
    if (right >= 0) rects.push_back({left, top, right - left + 1, rows});
  }
  return rects;
}

std::string PictureStream::encode(const pc::RgbaImage& picture, CellRect rect, CellSize cell) {
  const int width = rect.columns * cell.width, height = rect.rows * cell.height;
  std::vector<std::uint8_t> part(static_cast<std::size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    const std::size_t from = static_cast<std::size_t>(
        ((rect.row * cell.height + y) * picture.width + rect.column * cell.width) * 4);
    std::memcpy(&part[static_cast<std::size_t>(y * width * 4)], &picture.bytes[from],
                static_cast<std::size_t>(width * 4));
  }
  if (protocol_ == PictureProtocol::kitty) {
    return kittySequence(part, width, height, {nextImage_++, rect.columns, rect.rows});
  }
  return kSixelCursorBeside + sixelSequence(part, width, height) + kSixelCursorBelow;
}

std::vector<PicturePiece> PictureStream::update(const pc::RgbaImage& screen, const CellGrid& grid,
                                                PictureGeometry geometry) {
  const CellSize cell = geometry.cell;
  pc::RgbaImage picture = pictureOf(screen, grid, geometry);
  if (protocol_ == PictureProtocol::kitty && piecesOnTop_ >= kMaxPiecesOnTop) forget();
  const bool whole = shown_.width != picture.width || shown_.height != picture.height;
  std::vector<PicturePiece> pieces;
  for (const CellRect& rect : changedCells(picture, grid, cell)) {
    pieces.push_back({rect.column, rect.row, rect.rows, protocol_,
                      text_ == PictureText::overPicture, encode(picture, rect, cell)});
  }
  if (whole) {
    if (!pieces.empty()) pieces.front().bytes.insert(0, clearSequence());
    piecesOnTop_ = 0;
  } else {
    piecesOnTop_ += static_cast<int>(pieces.size());
  }
  shown_ = std::move(picture);
  return pieces;
}

}  // namespace frontend::terminal
