#pragma once
// A machine in mode 12 for drawing tests, with ways to read the pixel plane back:
// small areas as pictures, and the pixels a drawing operation changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/bound_machine.h"
#include "display/display.h"

class DrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    display::bindMachine(machine);
    display::enterMode(12);
  }

  std::uint8_t pixel(int x, int y) const { return machine.vga.pixel(x, y); }
  std::vector<std::uint8_t> snapshot() const { return machine.vga.plane; }

  // Screen rectangle as rows of characters: '.' entry 0, '#' entry 15, else hex.
  std::vector<std::string> picture(int x1, int y1, int x2, int y2) const {
    std::vector<std::string> rows;
    for (int y = y1; y <= y2; ++y) {
      std::string row;
      for (int x = x1; x <= x2; ++x) {
        const int v = pixel(x, y);
        row += v == 0 ? '.' : v == 15 ? '#' : "0123456789ABCDEF"[v];
      }
      rows.push_back(row);
    }
    return rows;
  }

  // Screen pixels that differ from an earlier snapshot.
  struct Pixel {
    int x, y;
  };
  std::vector<Pixel> changedSince(const std::vector<std::uint8_t>& before) const {
    std::vector<Pixel> changed;
    const int width = machine.vga.width();
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] != machine.vga.plane[i]) {
        changed.push_back({static_cast<int>(i) % width, static_cast<int>(i) / width});
      }
    }
    return changed;
  }

  pc::Machine machine;
};
