#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite through CTest.
#   ./test.sh [CTEST ARGS]             the suite (build/test), then every fuzz target for 60 s
#                                      on its stored corpus (fuzz/run.sh, build/fuzz)
#   ./test.sh --sanitize [CTEST ARGS]  the suite under AddressSanitizer, LeakSanitizer and
#                                      UndefinedBehaviorSanitizer (build/sanitize), then the
#                                      tests of the painting on several threads under
#                                      ThreadSanitizer (build/tsan): any report, in a test or in
#                                      a program a test starts, fails the run
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./deps/ensure.sh build package bench test
jobs=$(($(nproc) < 6 ? $(nproc) : 6))

if [ "${1:-}" = "--sanitize" ]; then
    shift
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DBRIVANE_SANITIZE=ON -DBRIVANE_BENCH=OFF >/dev/null
    cmake --build build/sanitize --parallel "$jobs"
    reports=$PWD/build/sanitize/reports
    rm -rf "$reports"
    mkdir -p "$reports"
    # Reports go to files as well as failing the process, so that a program a test script
    # starts, or ends itself, cannot lose one.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:log_path=$reports/asan"
    export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
    rc=0
    (cd build/sanitize && ctest --output-on-failure --parallel "$jobs" "$@") || rc=$?

    # ThreadSanitizer cannot share a build with AddressSanitizer: the painting on several
    # threads gets a build of its own, with only its tests.
    cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DBRIVANE_SANITIZE_THREAD=ON -DBRIVANE_BENCH=OFF >/dev/null
    cmake --build build/tsan --parallel "$jobs" --target brivane_threads_tests
    (
        unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
        export TSAN_OPTIONS="suppressions=$PWD/tools/sanitize/tsan.supp:log_path=$reports/tsan"
        cd build/tsan && ctest --output-on-failure --parallel "$jobs" -L threads "$@"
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
cmake --build build/test --parallel "$jobs"
(cd build/test && ctest --output-on-failure --parallel "$jobs" "$@")
if (($# == 0)); then
    ./fuzz/run.sh 60
fi
