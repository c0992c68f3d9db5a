#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the page and the single file (./package-web.sh), then drives Debian's Chromium and
# Firefox ESR, headless, and WebKitGTK's MiniBrowser on Xvfb over them (tests/web: drivers
# pinned in package-lock.json to versions that run on Debian 12's Node.js 18, no browser
# downloaded): their pictures against the desktop's offscreen ones of the same size
# (brivane-snapshot, from a desktop build), drags, fingers, the step buttons and keys, Tab,
# resizes, the window buttons, the reader text, the accessibility tree and the installed page
# offline. A case an engine cannot be driven to is named, with the reason.
#   ./test-web.sh [--engine chromium|firefox|webkit[,...]] [--only SUBSTRING]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
start=$SECONDS
./package-web.sh
./deps/ensure.sh build web
command -v npm >/dev/null || ./deps/ensure.sh web-npm
# No package's own script runs: none may fetch a browser.
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 \
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)

# The desktop's pictures come from the plain suite's build where there is one, else from a
# build of the snapshot tool alone.
jobs=$(($(nproc) < 6 ? $(nproc) : 6))
desktop=build/test
if [ ! -f "$desktop/CMakeCache.txt" ]; then
    desktop=build/web-reference
    cmake -S . -B "$desktop" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIVANE_BENCH=OFF \
        -DBRIVANE_PACKAGING=OFF >/dev/null
fi
cmake --build "$desktop" --parallel "$jobs" --target brivane-snapshot >/dev/null
rm -rf build/web-test
rc=0
node tests/web/run.mjs --web "$PWD/dist/web" --single "$PWD/dist/brivane.html" \
    --snapshot "$PWD/$desktop/tools/snapshot/brivane-snapshot" --out "$PWD/build/web-test" "$@" || rc=$?
# A finger on a phone and a tablet, upright and sideways.
node tests/web/touch.mjs --web "$PWD/dist/web" --snapshot "$PWD/$desktop/tools/snapshot/brivane-snapshot" \
    --out "$PWD/build/web-test" "$@" || rc=$?
echo "== stage test-web: $((SECONDS - start)) s"
exit $rc
