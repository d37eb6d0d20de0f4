// Listing a directory of n entries the way the file-selection dialog does (the host
// listing with its DOS aliases, three find-first runs, the sort, the first page),
// from 12,500 to 100,000 entries, with the peak memory of the process. Every name
// is too long for 8.3 and they all share one alias base: the worst case of the
// alias numbering. The dialog itself shows at most 32,717 of them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "display/bound_machine.h"
#include "display/display.h"
#include "pc/dos_listing.h"
#include "pc/host_directory.h"
#include "tstdlib/TSTDLIB.h"
#include "tstdlib/file_select_dialog.h"
#include "ttools/ttools.h"

namespace {

// One directory of `count` empty files per size, made once and removed at exit.
class Fixtures {
 public:
  ~Fixtures() {
    std::error_code ignored;
    for (const auto& [count, path] : made_) std::filesystem::remove_all(path, ignored);
  }
  const std::filesystem::path& directoryOf(int count) {
    auto found = made_.find(count);
    if (found != made_.end()) return found->second;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "farbcode-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    for (int i = 0; i < count; ++i) {
      std::ofstream(std::filesystem::path(pattern) /
                    ("Datei mit langem Namen " + std::to_string(i) + ".text"));
    }
    return made_.emplace(count, pattern).first->second;
  }

 private:
  std::map<int, std::filesystem::path> made_;
};

Fixtures fixtures;

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

void BM_HostListing(benchmark::State& state) {
  const pc::HostDirectory directory(fixtures.directoryOf(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(pc::dosListing(directory.read({}).value()));
  state.SetComplexityN(state.range(0));
  state.counters["peak_rss_MB"] = peakMegabytes();
}

// The dialog opened on the directory and closed with Esc: everything but the wait.
void BM_FileDialogOpen(benchmark::State& state) {
  pc::MachineConfig config;
  config.driveC = fixtures.directoryOf(int(state.range(0)));
  pc::Machine machine(config);
  display::bindMachine(machine);
  initTools();
  initWindowLibrary(1);
  for (auto _ : state) {
    machine.keyboard.push(keyEsc);
    std::string mask = "*.*";
    benchmark::DoNotOptimize(fileSelectDialog(mask));
  }
  state.SetComplexityN(state.range(0));
  state.counters["peak_rss_MB"] = peakMegabytes();
}

// 12,500 to 100,000 entries, fitted to n log n.
void directorySizes(benchmark::internal::Benchmark* benchmark) {
  for (const int entries : {12500, 25000, 50000, 100000}) benchmark->Arg(entries);
  benchmark->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}

BENCHMARK(BM_HostListing)->Apply(directorySizes);
BENCHMARK(BM_FileDialogOpen)->Apply(directorySizes);

}  // namespace

BENCHMARK_MAIN();
