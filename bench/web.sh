#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's speed and size, each beside a floor measured in the same run: the first whole
# paint from navigation over localhost (the hosted page, the single file, and a bare page of one
# QLabel built the same way), the bytes downloaded with brotli, and a drag step at 3840 x 2160
# against a bare page that fills its whole window on each motion. Makes the page first
# (./package-web.sh); the floors are built beside it in build/web.
#   bench/web.sh [RUNS]      (11 navigations and 100 motions each unless told)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./package-web.sh >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
qt=$(packaging/web/build-qt.sh)
packaging/web/in-root.sh --bind "$qt" -- sh -c 'cd "$1" && cmake --build build/web --parallel "$2" \
    --target brivane-floor-label brivane-floor-fill >/dev/null' sh "$PWD" "${BRIVANE_JOBS:-$(nproc)}"
pages=build/web-bench
rm -rf "$pages"
for floor in label fill; do
    dir=$pages/floor-$floor
    mkdir -p "$dir"
    cp build/web/app/qtloader.js "build/web/bench/web/brivane-floor-$floor.js" \
        "build/web/bench/web/brivane-floor-$floor.wasm" "$dir/"
    packaging/web/fill.py packaging/web/index.html.in HEAD='' \
        SCRIPTS="<script src=\"qtloader.js\"></script>
<script src=\"brivane-floor-$floor.js\"></script>" \
        ENTRY="brivane_floor_${floor}_entry" AFTER='' >"$dir/index.html"
    for file in index.html qtloader.js "brivane-floor-$floor.js" "brivane-floor-$floor.wasm"; do
        brotli -f -q 11 -o "$dir/$file.br" "$dir/$file"
    done
done
node bench/web/measure.mjs --web "$PWD/dist/web" --single "$PWD/dist/brivane.html" \
    --label "$PWD/$pages/floor-label" --fill "$PWD/$pages/floor-fill" --runs "${1:-11}"
