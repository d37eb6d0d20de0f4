#pragma once
// The picture of a graphics screen as sixel or kitty graphics: the screen scaled to
// the picture's size at the top left of the cells it covers, cells holding written
// text left transparent so that the characters curses writes there show (or, where
// the terminal cannot show text over a picture, with the text as drawn). Only the
// cells that changed since the last picture are sent again, in bands of rows.
#include <string>
#include <vector>

#include "frontend/terminal/cell_grid.h"
#include "frontend/terminal/picture_text.h"
#include "frontend/terminal/terminal_size.h"
#include "pc/scanout.h"

namespace frontend::terminal {

enum class PictureProtocol { sixel, kitty };

// The cells' size, and the picture's in pixels (no larger than the grid's cells).
struct PictureGeometry {
  CellSize cell;
  int width = 0, height = 0;
};

// Bytes to write with the cursor at the given cell of the grid; the picture covers
// `rows` rows of cells from there. `seeThrough`: the terminal shows what lies under
// the picture's clear pixels (not so where the text is drawn into the picture).
struct PicturePiece {
  int column = 0, row = 0, rows = 0;
  PictureProtocol protocol = PictureProtocol::sixel;
  bool seeThrough = true;
  std::string bytes;
};

class PictureStream {
 public:
  PictureStream(PictureProtocol protocol, PictureText text);
  PictureStream(const PictureStream&) = delete;
  PictureStream& operator=(const PictureStream&) = delete;

  // What brings the terminal's picture up to the graphics screen `screen` (with its
  // text taken out), shown in the cells of `grid`.
  std::vector<PicturePiece> update(const pc::RgbaImage& screen, const CellGrid& grid,
                                   PictureGeometry geometry);
  // Whether the pictures carry the screen's text themselves (update() takes the screen
  // with its text then).
  bool textInPicture() const { return text_ == PictureText::inPicture; }
  // The terminal was cleared: the next update sends the whole picture.
  void forget();
  // Removes every picture sent (kitty keeps them apart from the text; a sixel picture
  // is part of the text screen and goes when that is erased).
  std::string clearSequence() const;

 private:
  struct CellRect {
    int column = 0, row = 0, columns = 0, rows = 0;
  };
  // The picture at the size of the cells, transparent where text was written.
  pc::RgbaImage pictureOf(const pc::RgbaImage& screen, const CellGrid& grid,
                          PictureGeometry geometry) const;
  std::vector<CellRect> changedCells(const pc::RgbaImage& picture, const CellGrid& grid,
                                     CellSize cell) const;
  std::string encode(const pc::RgbaImage& picture, CellRect rect, CellSize cell);

  PictureProtocol protocol_;
  PictureText text_;
  pc::RgbaImage shown_;  // the picture the terminal holds; empty: none
  int piecesOnTop_ = 0;  // kitty images sent since the last whole picture
  int nextImage_ = 1;
};

}  // namespace frontend::terminal
