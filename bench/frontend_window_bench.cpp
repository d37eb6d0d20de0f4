// The window frontend: the time to present one frame (scan-out, conversion to the
// renderer's format, upload, scaled copy, present) with SDL's dummy video driver; text
// mode scaled by area (sharp) and by whole numbers.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frontend/sdl/sdl_frontend.h"
#include "pc/machine.h"
#include "scenes.h"

namespace {

using frontend::WindowScaling;
using frontend::sdl::MouseUse;
using frontend::sdl::SdlFrontend;

void presentFrames(benchmark::State& state, pc::Machine& machine,
                   WindowScaling scaling = WindowScaling::sharp) {
  SdlFrontend window(nullptr, MouseUse::none, scaling);
  for (auto _ : state) {
    machine.vga.touch();  // a changed picture: everything is uploaded again
    window.presentNow(machine);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PresentGraphicsFrame(benchmark::State& state) {
  pc::Machine machine;
  bench::drawStandardResistor(machine);
  presentFrames(state, machine);
}

void BM_PresentTextFrame(benchmark::State& state, WindowScaling scaling) {
  pc::Machine machine;
  presentFrames(state, machine, scaling);
}

BENCHMARK(BM_PresentGraphicsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentTextFrame, sharp, WindowScaling::sharp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentTextFrame, whole, WindowScaling::whole)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
