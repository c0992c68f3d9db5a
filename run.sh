#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds in Release and starts the exercise.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./deps/ensure.sh build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIVANE_PACKAGING=OFF \
    -DBRIVANE_BENCH=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target brivane
exec ./build/release/app/brivane "$@"
