#!/usr/bin/env bash
# Builds the benchmark program (Release, in bench-build/), runs every row headless
# and pinned to one core, prints the table and the budget lines, and exits non-zero
# when a budget is missed or a row fails. The start-up rows are part of the run.
# Usage: ./bench.sh [--json FILE] [Google Benchmark flags, e.g. --benchmark_filter=Canvas]
set -euo pipefail

usage() { echo "usage: $0 [--json FILE] [--benchmark_... flags]" >&2; exit 2; }
json=()
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --json)
      [ $# -ge 2 ] || usage
      json=(--benchmark_out="$(realpath -m -- "$2")" --benchmark_out_format=json)
      shift 2 ;;
    --json=*)
      json=(--benchmark_out="$(realpath -m -- "${1#--json=}")" --benchmark_out_format=json)
      shift ;;
    -h|--help) usage ;;
    *) extra+=("$1"); shift ;;
  esac
done

cd "$(dirname "$0")"
tools/install-deps.sh bench
cmake -S . -B bench-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANTLE_BUILD_BENCH=ON >/dev/null
cmake --build bench-build --target zantle_bench

pin=()
if command -v taskset >/dev/null && taskset -c 0 true 2>/dev/null; then
  pin=(taskset -c 0)
else
  echo "bench.sh: taskset not available; the rows run unpinned" >&2
fi

status=0
"${pin[@]}" bench-build/zantle_bench --benchmark_repetitions=5 \
  --benchmark_display_aggregates_only=true "${json[@]}" "${extra[@]}" || status=$?
case "$status" in
  0) ;;
  1) echo "bench.sh: budget missed (see the OVER BUDGET / FAILED lines above)" >&2 ;;
  *) echo "bench.sh: the benchmark program ended with status $status" >&2 ;;
esac
exit "$status"
