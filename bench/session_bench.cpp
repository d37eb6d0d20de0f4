// Whole headless runs of the program: sessions of 10,000 and 1,000,000 ring keys on the
// standard resistor screen (keys per second), the time from start to the first key
// wait, and the peak memory of each run (maximum resident set of the child process).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Title screen, menu choice, then whole runs of the standard screen answered with
// "y": every ring stepped through and left with the space bar.
std::string sessionScript(int ringKeys) {
  std::string script = "Space Enter";
  int keys = 0;
  while (keys < ringKeys) {
    script += " Up*9 Space Up*9 Space Up*6 Space Up*2 Space y";
    keys += 31;
  }
  return script;
}

struct Run {
  double seconds;
  long peakKilobytes;
  int status;
};

Run runProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {0, 0, -1};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The scripted keys run out at the end, so a good run exits with status 3.
void measure(benchmark::State& state, const std::vector<std::string>& arguments, int keys) {
  long peak = 0;
  for (auto _ : state) {
    const Run run = runProgram(arguments);
    if (run.status != 3) {
      state.SkipWithError(("farbcode exited with status " + std::to_string(run.status)).c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKilobytes);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  if (keys > 0) {
    state.counters["keys_per_s"] =
        benchmark::Counter(static_cast<double>(keys) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
  }
}

void session(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string path = "farbcode_session_keys.txt";
  std::ofstream(path) << sessionScript(keys) << '\n';
  measure(state, {FARBCODE_BINARY, "--frontend", "headless", "--keys-file", path}, keys);
  std::remove(path.c_str());
}
BENCHMARK(session)
    ->Name("session/ring_keys")
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
// The peak memory of a long session stays near that of the short one.
BENCHMARK(session)
    ->Name("session/ring_keys")
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void firstKeyWait(benchmark::State& state) {
  measure(state, {FARBCODE_BINARY, "--frontend", "headless", "--keys", ""}, 0);
}
BENCHMARK(firstKeyWait)
    ->Name("session/start_to_first_key_wait")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
