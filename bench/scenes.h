#pragma once
// The pictures the benchmarks work on: the program's drawings on a machine in mode
// 12, and synthetic planes for the fill.
#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine.h"

namespace bench {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr std::uint8_t kBorder = 15;

// Binds `machine`, enters mode 12 and draws the standard resistor (viewport
// (90,50)-(540,200), body, leads, eight ring borders).
void drawStandardResistor(pc::Machine& machine);
// Binds `machine`, enters mode 12 and draws the NTC disc with its band borders and lead.
void drawNtcDisc(pc::Machine& machine);

// A 640x480 plane of entries 0 and kBorder with the point a fill starts from.
struct FillScene {
  std::string name;
  std::vector<std::uint8_t> pixels;
  int x, y;  // screen pixels
};

FillScene standardRingScene();  // ring B of the standard resistor
FillScene ntcBandScene();       // band T (the right cap) of the NTC disc
FillScene emptyPlaneScene();    // nothing drawn: the whole plane
FillScene randomBorderScene();  // 30 % border pixels, fixed seed
FillScene corridorScene();      // one-pixel vertical corridors joined as a serpentine

std::vector<FillScene> allFillScenes();

}  // namespace bench
