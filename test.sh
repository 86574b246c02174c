#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them all headless, runs clang-tidy, then
# checks the Debian package and runs the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test fuzz

# The code keeps the project's .clang-format; any drift fails the run.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h'
else
  find . -path './build*' -prune -o -path './fuzz-build*' -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZANTLE_BUILD_TESTS=ON -DZANTLE_SANITIZE=ON >/dev/null
cmake --build build-tests
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; CI has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-tests --output-on-failure --no-tests=error -j2

# The program's sources pass the checks of .clang-tidy (the build above made the
# compile commands and Qt's generated sources it needs).
tools/tidy.sh build-tests

# The fuzz targets, built with clang in fuzz-build/, each for a short bounded time
# on the committed seed corpus; a finding fails the run.
./fuzz.sh 15

# The Debian package: built by package.sh (Release, build-package/), unpacked into
# a temporary folder and checked; nothing is installed into the machine.
tests/package/check_package.sh
