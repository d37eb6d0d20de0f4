#!/usr/bin/env bash
# Runs every benchmark executable of a build directory and prints its figures.
# Usage: scripts/run-benchmarks.sh BUILD_DIR [extra Google Benchmark arguments]
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [benchmark arguments]" >&2
  exit 2
fi
build_dir=$1
shift
bench_dir="$build_dir/bench"
shopt -s nullglob
benchmarks=("$bench_dir"/bench_*)
if [ ${#benchmarks[@]} -eq 0 ]; then
  echo "no benchmarks in $bench_dir (configure with -DFARBCODE_BENCH=ON or the bench preset)" >&2
  exit 2
fi
status=0
for exe in "${benchmarks[@]}"; do
  [ -x "$exe" ] && [ -f "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" --benchmark_counters_tabular=true "$@" || status=1
  echo
done
# The web page's time from load to the title screen, when a browser and the page are there.
web_dir=${FARBCODE_WEB_DIR:-build-web}
if command -v chromium >/dev/null && command -v chromedriver >/dev/null && [ -f "$web_dir/index.html" ]; then
  echo "== web_load"
  FARBCODE_WEB_DIR=$web_dir "${FARBCODE_PYTHON:-/usr/bin/python3}" "$(dirname "$0")/../bench/web_load_bench.py" ||
    status=1
else
  echo "== web_load: not run (it needs chromium, chromedriver and $web_dir/ from make web)"
fi
exit $status
