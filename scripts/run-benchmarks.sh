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
exit $status
