#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite through CTest.
#   ./test.sh [CTEST ARGS]             the suite (build/test), then every fuzz target on its
#                                      stored corpus and for BRIVANE_FUZZ_SECONDS more (60
#                                      unless told; fuzz/run.sh, build/fuzz)
#   ./test.sh --sanitize [CTEST ARGS]  the suite under AddressSanitizer, LeakSanitizer and
#                                      UndefinedBehaviorSanitizer (build/sanitize), then the
#                                      tests of the painting on several threads under
#                                      ThreadSanitizer (build/tsan): any report, in a test or in
#                                      a program a test starts, fails the run
# Each step says its time at its end ("== stage NAME: N s").
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source tools/ci/stage.sh
stage deps ./deps/ensure.sh build package bench test
jobs=$(($(nproc) < 6 ? $(nproc) : 6))

if [ "${1:-}" = "--sanitize" ]; then
    shift
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DBRIVANE_SANITIZE=ON -DBRIVANE_BENCH=OFF >/dev/null
    stage build/sanitize cmake --build build/sanitize --parallel "$jobs"
    reports=$PWD/build/sanitize/reports
    rm -rf "$reports"
    mkdir -p "$reports"
    # Reports go to files as well as failing the process, so that a program a test script
    # starts, or ends itself, cannot lose one.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:log_path=$reports/asan"
    export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
    rc=0
    stage tests/sanitize ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs" "$@" || rc=$?

    # ThreadSanitizer cannot share a build with AddressSanitizer: the painting on several
    # threads gets a build of its own, with only its tests.
    cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DBRIVANE_SANITIZE_THREAD=ON -DBRIVANE_BENCH=OFF >/dev/null
    stage build/tsan cmake --build build/tsan --parallel "$jobs" --target brivane_threads_tests
    (
        unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
        export TSAN_OPTIONS="suppressions=$PWD/tools/sanitize/tsan.supp:log_path=$reports/tsan"
        stage tests/tsan ctest --test-dir build/tsan --output-on-failure --parallel "$jobs" -L threads "$@"
    ) || rc=$?
    if compgen -G "$reports/*" >/dev/null; then
        echo "Sanitizer reports:"
        cat "$reports"/*
        exit 1
    fi
    exit $rc
fi

# Built with Debian's hardening flags, as the package is: the package test makes it from here.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DBRIVANE_DPKG_BUILDFLAGS=ON >/dev/null
stage build/test cmake --build build/test --parallel "$jobs"
stage tests ctest --test-dir build/test --output-on-failure --parallel "$jobs" "$@"
if (($# == 0)); then
    stage fuzz ./fuzz/run.sh "${BRIVANE_FUZZ_SECONDS:-60}"
fi
