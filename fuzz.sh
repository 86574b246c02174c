#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in fuzz-build/) and runs each for a
# bounded time on a fresh copy of its committed seed corpus.
# Usage: ./fuzz.sh [seconds-per-target]   (default 60)
# Prints one summary line per target and exits non-zero when any target finds
# something; the input that caused it is kept in fuzz-build/findings/.
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [seconds]" >&2; exit 2; }

tools/install-deps.sh fuzz
CXX=clang++ cmake -S . -B fuzz-build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANTLE_BUILD_FUZZ=ON >/dev/null
cmake --build fuzz-build --target fuzzers

# target:max_len:len_control. Card files may run past the 131072 bytes that are
# read, and only long inputs reach the arrow bytes: lengths are not grown slowly.
# Pictures are a few hundred bytes; 64 KiB leaves room for long chunks and tails.
# A recovery file holds a whole card: only inputs past 131072 bytes are documents.
targets=(palette_line:4096:100 card:140000:0 png_import:65536:100 recovery_file:160000:0)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p fuzz-build/findings fuzz-build/logs
# The targets run side by side, one a core; each writes its own log.
run_target() {
  local name=$1 max_len=$2 len_control=$3
  local work=fuzz-build/corpus/$name
  rm -rf "$work" && mkdir -p "$work"
  cp tests/fuzz/corpus/"$name"/* "$work"/
  fuzz-build/tests/fuzz/"${name}_fuzz" "$work" -max_total_time="$seconds" -max_len="$max_len" \
    -len_control="$len_control" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=tests/fuzz/"$name".dict -artifact_prefix=fuzz-build/findings/"$name"- \
    >fuzz-build/logs/"$name".log 2>&1
  echo $? >fuzz-build/logs/"$name".rc
}
start=$(date +%s)
pids=()
for entry in "${targets[@]}"; do
  IFS=: read -r name max_len len_control <<<"$entry"
  echo "== $name: ${seconds}s"
  run_target "$name" "$max_len" "$len_control" &
  pids+=($!)
  # Never more targets at once than cores.
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
done
wait "${pids[@]}" || true
elapsed=$(( $(date +%s) - start ))

status=0
summary=()
for entry in "${targets[@]}"; do
  IFS=: read -r name _ _ <<<"$entry"
  log=fuzz-build/logs/$name.log
  rc=$(cat fuzz-build/logs/"$name".rc 2>/dev/null || echo 99)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  if [ "$rc" -eq 0 ]; then
    result="no finding"
  else
    result="FINDING (exit $rc, see $log and fuzz-build/findings/)"
    status=1
    grep -E -m1 -A25 'ERROR|property failed|runtime error' "$log" || tail -40 "$log"
  fi
  summary+=("$(printf '%-14s %10s runs  %-22s %s' "$name" "${runs:-?}" "${cov:-}" "$result")")
done
echo "== fuzz summary (${elapsed}s in all)"
printf '%s\n' "${summary[@]}"
exit "$status"
