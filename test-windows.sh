#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows files (./package-windows.sh), cross-builds the test suite and runs it under
# Wine through CTest (build/windows-test), then installs and uninstalls the installer in dist/
# silently under Wine. Each Wine prefix is made in a temporary folder of its own.
#   ./test-windows.sh [CTEST ARGS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./package-windows.sh
qt=$(packaging/windows/build-qt.sh)
jobs=$(($(nproc) < 6 ? $(nproc) : 6))
cmake -S . -B build/windows-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DBRIVANE_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE="$qt/qt/lib/cmake/Qt6/qt.toolchain.cmake" >/dev/null
cmake --build build/windows-test --parallel "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows-test/CMakeCache.txt)

source tests/wine_lib.sh
make_wine_prefix
trap remove_wine_prefix EXIT
# The tests start many at a time in the one prefix: one server and one start of Wine's
# services for them all, made as the tests see Wine, with no display.
(unset DISPLAY WAYLAND_DISPLAY && keep_wine_server)
rc=0
(cd build/windows-test && ctest --output-on-failure --parallel "$jobs" "$@") || rc=$?
if (($# == 0)); then
    tests/packaging/wine_installer.sh "dist/brivane-$version-setup.exe" "$version" || rc=1
fi
exit $rc
