#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up of the Windows program under Wine, to the first painted frame, against the bare Qt
# program with one QLabel in a window of the same size built the same way (static, Release),
# on Xvfb, the two alternated run by run; medians. As bench/startup.sh does on Linux, the frame
# is the first time Qt's widget painting says it flushes the window; both programs are started
# through tests/wine.sh, which hands them the logging settings through cmd.
#   bench/wine_startup.sh BUILD_DIR [RUNS] [WxH]     (a cross build with BRIVANE_BENCH=ON)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: wine_startup.sh BUILD_DIR [RUNS] [WxH]}" && pwd)
runs=${2:-11}
screen=${3:-1920x1080}
brivane=$build/brivane.exe
bare=$build/brivane-bare-label.exe
for p in "$brivane" "$bare"; do [ -f "$p" ] || { echo "missing $p: build first" >&2; exit 1; }; done
source "$here/../tests/wine_lib.sh"
source "$here/alternate_lib.sh"
make_wine_prefix
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
xvfb=$!
log=$(mktemp)
cleanup() {
    kill "$xvfb" 2>/dev/null
    remove_wine_prefix
    rm -f "$number" "$log"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.05; done
DISPLAY=:$(head -1 "$number")
export DISPLAY
# Wine's own services, started once before the first run, as on a Windows that is up.
wine cmd /c exit >/dev/null 2>&1

run_once() {
    local start seen
    : >"$log"
    start=$EPOCHREALTIME
    QT_LOGGING_RULES='qt.widgets.painting=true' QT_MESSAGE_PATTERN='%{message}' \
        QT_FORCE_STDERR_LOGGING=1 "$here/../tests/wine.sh" "$1" >"$log" 2>&1 &
    seen=$(timeout 20 tail -n +1 -f "$log" | grep -m1 '^Flushing' |
        { read -r _ && echo "$EPOCHREALTIME"; }) || true
    wineserver --kill || true
    wait 2>/dev/null || true
    [ -n "$seen" ] || { echo "no first frame from $1" >&2; cat "$log" >&2; exit 1; }
    # Wine's services again, so that each run starts with them up.
    wine cmd /c exit >/dev/null 2>&1
    awk -v seen="$seen" -v start="$start" 'BEGIN { printf "%.0f\n", (seen - start) * 1000 }'
}
results=$(mktemp)
alternate_runs "$runs" "$bare" "$brivane" "$results"
b=$(median_of brivane 2 "$results")
f=$(median_of bare 2 "$results")
rm -f "$results"
awk -v b="$b" -v f="$f" -v runs="$runs" -v screen="$screen" 'BEGIN {
    printf "start-up under Wine to the first painted frame, %s: %d ms, bare label %d ms, %.2f x (medians of %d runs each)\n",
        screen, b, f, b / f, runs }'
