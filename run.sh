#!/usr/bin/env bash
# Installs what is missing, builds the editor (Release) and starts it.
# Usage: ./run.sh [card-file]
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target zantle
exec build/zantle "$@"
