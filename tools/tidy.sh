#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file of the
# program (the folders of the levels, not the tests, benchmarks or fuzz targets).
# Usage: tools/tidy.sh [build-dir]   (default build-tests; it must have been built,
# so that the compile commands and Qt's generated sources exist)
# Any finding fails the run. A file that passed before and has not changed since
# (nor its headers, flags or the checks) is not checked again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tests}
[ -f "$build/compile_commands.json" ] || {
  echo "tidy.sh: no $build/compile_commands.json; build first" >&2
  exit 2
}
levels='core|canvas|preview|adapter|arrows|editor|wording|ui|app|cli|tools'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' | grep -E "^($levels)/")
else
  mapfile -t files < <(find . -name '*.cpp' | sed 's#^\./##' | grep -E "^($levels)/" | sort)
fi
# Each file is checked afresh only when its preprocessed text, its flags, the checks
# or clang-tidy itself changed since it last passed (tools/tidy_cached.py).
if ! python3 tools/tidy_cached.py "$build" "${files[@]}" >"$build/tidy.log" 2>&1; then
  grep -E -A3 '(warning|error): ' "$build/tidy.log" | sed 's/\x1b\[[0-9;]*m//g' >&2 ||
    cat "$build/tidy.log" >&2
  echo "tidy.sh: clang-tidy found the above (full log: $build/tidy.log)" >&2
  exit 1
fi
tail -n 1 "$build/tidy.log"
