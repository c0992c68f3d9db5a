#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Brivane in Release and runs every benchmark, each figure printed beside the floor it
# is measured against in the same run:
#   bench/run.sh [BUILD_DIR]        (build/bench unless told; JOBS=N builds with N jobs)
# Not a test: the machine's load moves the figures, and only the ratios mean anything.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/bench}
./deps/ensure.sh build bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBRIVANE_PACKAGING=OFF >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" \
    --target brivane brivane-bare-label bench_figure brivane-layout-bench >/dev/null
QT_QPA_PLATFORMTHEME=''
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export QT_QPA_PLATFORMTHEME XDG_RUNTIME_DIR
echo "== The figure"
"$build/bench/figure/bench_figure" 2>/dev/null
echo "== The layout pass"
"$build/bench/app/brivane-layout-bench" 2>/dev/null
echo "== Start-up and memory"
bench/startup.sh "$build" "${RUNS:-11}"
