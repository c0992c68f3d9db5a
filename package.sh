#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds in Release with Debian's hardening flags and makes the Debian package
# dist/brivane_<version>_<arch>.deb (install it with: sudo apt install ./dist/brivane_*.deb).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./deps/ensure.sh build package
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIVANE_BENCH=OFF \
    -DBRIVANE_DPKG_BUILDFLAGS=ON >/dev/null
cmake --build build/package --parallel "${BRIVANE_JOBS:-$(nproc)}"
rm -rf build/package/deb
(cd build/package && cpack -G DEB -B deb >/dev/null)
mkdir -p dist
cp build/package/deb/brivane_*.deb dist/
ls dist/brivane_*.deb
