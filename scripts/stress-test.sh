#!/usr/bin/env bash
# Runs `make test` RUNS times (default 5) while stress-ng keeps every core and the
# disk busy (DISK writers and as many mixed-I/O workers, default 8 each, in the log
# directory), and prints how long each run took. CORES=2 pins the runs and the load
# to two cores (taskset) with JOBS=2. stress-ng is stopped however the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-5}
pin=()
if [ -n "${CORES:-}" ]; then
  last=$((CORES - 1))
  pin=(taskset -c "0-$last")
  export JOBS=${JOBS:-$CORES}
fi
export JOBS=${JOBS:-$(nproc)}
load=$("${pin[@]}" nproc)
disk=${DISK:-8}

stress_pid=
stop_stress() {
  if [ -n "$stress_pid" ]; then
    kill "$stress_pid" 2>/dev/null || true
    wait "$stress_pid" 2>/dev/null || true
    stress_pid=
  fi
}
trap stop_stress EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

logs=build-stress/$(date +%Y%m%d-%H%M%S)
mkdir -p "$logs"

# Each disk worker writes at most DISK_BYTES (default 64M), so the load never fills the disk.
disk_bytes=${DISK_BYTES:-64M}
"${pin[@]}" stress-ng --cpu "$load" --hdd "$disk" --hdd-bytes "$disk_bytes" --iomix "$disk" \
  --iomix-bytes "$disk_bytes" --temp-path "$logs" --quiet &
stress_pid=$!
echo "stress-ng --cpu $load --hdd $disk --iomix $disk ($disk_bytes each) running;" \
  "make test $runs times with JOBS=$JOBS ${pin[*]}"
times=()
for run in $(seq 1 "$runs"); do
  start=$(date +%s)
  if ! "${pin[@]}" make --no-print-directory test >"$logs/run-$run.log" 2>&1; then
    echo "run $run failed after $(($(date +%s) - start)) s; see $logs/run-$run.log:"
    grep -E "\(Failed\)|\(Timeout\)|\*\*\*|error:" "$logs/run-$run.log" | head -20 || true
    exit 1
  fi
  times+=("$(($(date +%s) - start))")
  echo "run $run passed in ${times[-1]} s"
done
echo "all $runs runs passed; seconds per run: ${times[*]}"
