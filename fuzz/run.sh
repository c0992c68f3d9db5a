#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (build/fuzz) and runs them all at once, each for SECONDS
# (60 unless told) on its stored corpus, fuzz/corpus/NAME, with fuzz/NAME.dict when there is one.
#   fuzz/run.sh [SECONDS] [NAME...]      NAME: figure_reader, markup_renderer, layout, figure
# What a run finds fails it, and its input is kept in the corpus folder as a new seed
# (finding-…), so that every later run tries it first. New inputs that only widen coverage
# stay in build/fuzz/work and are not kept.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
shift || true
jobs=$(($(nproc) < 6 ? $(nproc) : 6))

# The release's clang, as the test list names it.
clang=$(deps/ensure.sh --list test | sed -n 's/^clang-\([0-9]*\)$/\1/p')
[ -n "$clang" ] || { echo "$0: deps/test-packages.txt names no clang for this release" >&2; exit 2; }
CC=clang-$clang CXX=clang++-$clang cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DBRIVANE_BENCH=OFF -DBRIVANE_FUZZ=ON >/dev/null
names=("$@")
if ((${#names[@]} == 0)); then
    for dir in fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
cmake --build build/fuzz --parallel "$jobs" --target "${names[@]/#/fuzz_}"

results=build/fuzz/results
rm -rf "$results"
mkdir -p "$results"
pids=()
for name in "${names[@]}"; do
    work=build/fuzz/work/$name
    mkdir -p "$work" "$results/$name"
    dict=()
    [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
    # -timeout: an input that runs for seconds is a hang, and a hang is a finding.
    build/fuzz/fuzz/fuzz_"$name" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$results/$name/" \
        "$work" "fuzz/corpus/$name" >"$results/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    rc=0
    wait "${pids[$i]}" || rc=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$results/$name.log" | tail -1)
    found=("$results/$name"/*)
    [ -e "${found[0]}" ] || found=()
    # libFuzzer stops at its first finding.
    how="in ${seconds} s"
    ((${#found[@]})) && how="before it stopped at a finding"
    echo "fuzz $name: ${runs:-?} executions $how, ${#found[@]} findings"
    for input in "${found[@]}"; do
        seed=fuzz/corpus/$name/finding-$(sha1sum "$input" | cut -c1-16)
        cp "$input" "$seed"
        echo "  $(basename "$input") kept as $seed"
    done
    if [ "$rc" -ne 0 ] || ((${#found[@]})); then
        failed=1
        tail -40 "$results/$name.log"
    fi
done
exit $failed
