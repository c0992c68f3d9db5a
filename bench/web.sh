#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's speed and size, each beside a floor measured in the same run: the first whole
# paint from navigation (the single file from file://, the hosted page over localhost, and a
# bare page of one QLabel built the same way) in Debian's Chromium, Firefox ESR and WebKitGTK,
# the bytes downloaded with brotli, and, in Chromium, a drag step at 3840 x 2160 against a bare
# page that fills its whole window on each motion. Makes the page first (./package-web.sh);
# the floors are built beside it in build/web. WebKitGTK's MiniBrowser runs on an Xvfb of its
# own.
#   bench/web.sh [RUNS] [ENGINES] [--paint-only]
#       RUNS: rounds of navigations (11 unless told); ENGINES: of chromium,firefox,webkit, all
#       unless told; --paint-only: the first paint alone, without the bytes and the drag step
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./package-web.sh >/dev/null
./deps/ensure.sh web web-bench
command -v npm >/dev/null || ./deps/ensure.sh web-npm
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
(cd bench/web && npm ci --no-audit --no-fund --loglevel=error)
engines=${2:-chromium,firefox,webkit}
if [[ $engines == *webkit* ]]; then
    . tests/app/xvfb_lib.sh
    start_xvfb 1920x1440
    trap 'kill $xvfb' EXIT
fi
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
    --label "$PWD/$pages/floor-label" --fill "$PWD/$pages/floor-fill" --out "$PWD/$pages/recorded" \
    --runs "${1:-11}" --engines "$engines" "${@:3}"
