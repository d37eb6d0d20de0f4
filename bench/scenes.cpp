#include "scenes.h"

#include <random>

#include "display/bound_machine.h"
#include "display/display.h"

namespace bench {
namespace {

FillScene sceneFrom(const pc::Machine& machine, std::string name, int x, int y) {
  return FillScene{std::move(name), machine.vga.plane, x, y};
}

}  // namespace

void drawStandardResistor(pc::Machine& machine) {
  display::bindMachine(machine);
  display::enterMode(12);
  display::setViewport(90, 50, 540, 200);
  display::drawLine(50, 25, 400, 125, kBorder, display::LineShape::box);
  display::drawLine(10, 75, 50, 75, kBorder);
  display::drawLine(400, 75, 440, 75, kBorder);
  for (int x = 150; x <= 360; x += 30) display::drawLine(x, 25, x, 125, kBorder);
}

void drawNtcDisc(pc::Machine& machine) {
  display::bindMachine(machine);
  display::enterMode(12);
  display::setViewport(90, 50, 540, 200);
  display::drawCircle(225, 75, 75, kBorder);
  for (int x : {180, 270}) display::drawLine(x, 15, x, 135, kBorder);
  for (int x : {210, 240}) display::drawLine(x, 2, x, 148, kBorder);
  display::drawLine(140, 75, 180, 75, kBorder);
}

FillScene standardRingScene() {
  pc::Machine machine;
  drawStandardResistor(machine);
  return sceneFrom(machine, "standard_ring_B", 152 + 90, 27 + 50);
}

FillScene ntcBandScene() {
  pc::Machine machine;
  drawNtcDisc(machine);
  return sceneFrom(machine, "ntc_band_T", 272 + 90, 60 + 50);
}

FillScene emptyPlaneScene() {
  return FillScene{"empty_plane", std::vector<std::uint8_t>(kWidth * kHeight, 0), 320, 240};
}

FillScene randomBorderScene() {
  std::mt19937 rng(1234);
  std::bernoulli_distribution isBorder(0.3);
  std::vector<std::uint8_t> pixels(kWidth * kHeight);
  for (auto& p : pixels) p = isBorder(rng) ? kBorder : 0;
  pixels[240 * kWidth + 320] = 0;
  return FillScene{"random_30pct_border", std::move(pixels), 320, 240};
}

FillScene corridorScene() {
  // Walls in every odd column, open alternately at the bottom and at the top.
  std::vector<std::uint8_t> pixels(kWidth * kHeight, 0);
  for (int x = 1; x < kWidth; x += 2) {
    const int gap = (x / 2) % 2 == 0 ? kHeight - 1 : 0;
    for (int y = 0; y < kHeight; ++y) {
      if (y != gap) pixels[static_cast<std::size_t>(y * kWidth + x)] = kBorder;
    }
  }
  return FillScene{"one_pixel_corridors", std::move(pixels), 0, 0};
}

std::vector<FillScene> allFillScenes() {
  return {standardRingScene(), ntcBandScene(), emptyPlaneScene(), randomBorderScene(),
          corridorScene()};
}

}  // namespace bench
