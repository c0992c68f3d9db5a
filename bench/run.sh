#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Brivane in Release and runs every benchmark, each figure printed beside the floor it
# is measured against in the same run, once with all the machine's cores and once on two of
# them (taskset -c 0,1), as on a small school PC:
#   bench/run.sh [BUILD_DIR]        (build/bench unless told; JOBS=N builds with N jobs,
#                                    RUNS=N start-up runs, ONLY=all|two for one of the two)
# Not a test: the machine's load moves the figures, and only the ratios mean anything.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/bench}
./deps/ensure.sh build bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBRIVANE_PACKAGING=OFF >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" \
    --target brivane brivane-bare-label bench_figure brivane-layout-bench \
    brivane-bare-fill brivane-pointer-latency >/dev/null
QT_QPA_PLATFORMTHEME=''
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export QT_QPA_PLATFORMTHEME XDG_RUNTIME_DIR
# Every benchmark, each program run through "$@" (nothing, or taskset).
run_all() {
    echo "== The figure"
    "$@" "$build/bench/figure/bench_figure" 2>/dev/null
    echo "== The layout pass"
    "$@" "$build/bench/app/brivane-layout-bench" 2>/dev/null
    echo "== Start-up and memory"
    PIN="$*" bench/startup.sh "$build" "${RUNS:-11}"
    echo "== What the pupil sees: the threads against one pass (all of it on those cores)"
    "$@" bench/pupil.sh "$build" 11 3840x2160 whole one:BRIVANE_THREADS=1 2>&1 |
        grep -v '^dbus-daemon'
    "$@" bench/settle.sh "$build" 11 3840x2160 whole one:BRIVANE_THREADS=1 2>&1 |
        grep -v '^dbus-daemon'
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
if [ "${ONLY:-}" != two ]; then
    echo "=== All $(nproc) cores (load average $(load))"
    run_all
fi
if [ "${ONLY:-}" != all ]; then
    echo "=== Two cores, taskset -c 0,1 (load average $(load))"
    run_all taskset -c 0,1
fi
