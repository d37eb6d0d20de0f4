// The terminal frontend: how many bytes farbcode writes to the terminal for a full
// redraw (title screen, menu, resistor screen) and for one ring change, running the
// real binary on a pseudo-terminal of 80x30 cells.
#include <benchmark/benchmark.h>

#include "pty_run.h"

namespace {

using frontend_test::PtyRun;

void BM_TerminalBytes(benchmark::State& state, const char* term) {
  for (auto _ : state) {
    PtyRun run(FARBCODE_BINARY, term);
    state.counters["title_full"] = static_cast<double>(run.bytesUntilQuiet());
    state.counters["menu_full"] = static_cast<double>(run.bytesAfterTyping(" "));
    state.counters["resistor_full"] = static_cast<double>(run.bytesAfterTyping("\r"));
    state.counters["ring_change"] = static_cast<double>(run.bytesAfterTyping("\x1b[A"));
  }
}

BENCHMARK_CAPTURE(BM_TerminalBytes, colours256, "xterm-256color")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TerminalBytes, directColour, "xterm-direct")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
