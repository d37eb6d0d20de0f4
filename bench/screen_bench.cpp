// What a key press costs on screen: scan-out of a mode-12 frame to RGBA beside a
// plain copy of an RGBA frame of the same size, and a ring repaint (fill, colour
// name and digit) as the ring displays do it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "display/display.h"
#include "pc/interface/cp437.h"
#include "pc/scanout.h"
#include "scenes.h"

namespace {

void scanOutFrame(benchmark::State& state) {
  pc::Machine machine;
  bench::drawStandardResistor(machine);
  display::floodFill(152, 27, 6, bench::kBorder);
  pc::RgbaImage image;
  for (auto _ : state) {
    pc::scanOut(machine, image);
    benchmark::DoNotOptimize(image.bytes.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.bytes.size()));
}
BENCHMARK(scanOutFrame);

void copyRgbaFrame(benchmark::State& state) {
  const std::size_t bytes = std::size_t{bench::kWidth} * bench::kHeight * 4;
  std::vector<std::uint8_t> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(copyRgbaFrame);

// One step of ring B on the standard screen: paint the strip, write the colour's
// 14-character name, its digit and the weight, as showFirstDigitRing does.
void ringRepaint(benchmark::State& state) {
  pc::Machine machine;
  bench::drawStandardResistor(machine);
  const std::string names[] = {pc::cp437("schwarz       "), pc::cp437("weiß          ")};
  int step = 0;
  display::setTextColour(10);
  for (auto _ : state) {
    step ^= 1;
    display::floodFill(152, 27, step == 0 ? 1 : 6, bench::kBorder);
    display::placeCursor(18, 32);
    display::writeText(names[step]);
    display::placeCursor(18, 47);
    display::writeText("Wert = ");
    display::placeCursor(18, 54);
    display::writeNumber(static_cast<float>(step * 9), "#");
    display::placeCursor(18, 56);
    display::writeText("(*10)");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ringRepaint);

}  // namespace

BENCHMARK_MAIN();
