#!/usr/bin/env bash
# Sets up, builds in Release and starts the exercise.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./deps/ensure.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target brivane
exec ./build/release/app/brivane "$@"
