#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the pupil waits for while dragging: the time from a pointer motion to the window's new
# pixels on the X server (Xvfb, told by its DAMAGE extension), Brivane dragging a point of the
# figure against a bare Qt window that fills itself on each motion, the two alternated run by
# run, each on a screen of its own size with no window manager; medians.
#   bench/latency.sh BUILD_DIR [RUNS] [WxH]
# PIN="taskset -c 0,1" runs both programs on those cores only.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
build=$(cd "${1:?usage: latency.sh BUILD_DIR [RUNS] [WxH]}" && pwd)
runs=${2:-5}
screen=${3:-3840x2160}
motions=40
brivane=$build/app/brivane
bare=$build/bench/latency/brivane-bare-fill
probe=$build/bench/latency/brivane-pointer-latency
for p in "$brivane" "$bare" "$probe"; do
    [ -x "$p" ] || { echo "missing $p: build first (deps/bench-packages.txt)" >&2; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../tests/app/xvfb_lib.sh"
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
start_xvfb "$screen"

# One run: prints a latency in microseconds a line.
run_once() {
    local pid window title=$2
    QT_ACCESSIBILITY=0 ${PIN:-} "$1" >/dev/null 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -1)
    sleep 1 # the first frames painted and shown
    "$probe" "$window" "$motions" ${3:-} || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
p90() { sort -n | awk '{v[NR] = $1} END {print v[int(NR * 0.9 + 0.5)]}'; }

results=$(mktemp)
for i in $(seq "$runs"); do
    if ((i % 2)); then order="bare brivane"; else order="brivane bare"; fi
    for who in $order; do
        if [ "$who" = bare ]; then
            run_once "$bare" '^Bare fill$' | sed 's/^/bare /' >>"$results"
        else
            run_once "$brivane" '^Brivane' --drag | sed 's/^/brivane /' >>"$results"
        fi
    done
done
missed=$(grep -c '^brivane none$' "$results" || true)
missed_bare=$(grep -c '^bare none$' "$results" || true)
b=$(awk '$1 == "brivane" && $2 != "none" {print $2}' "$results" | median)
f=$(awk '$1 == "bare" && $2 != "none" {print $2}' "$results" | median)
b90=$(awk '$1 == "brivane" && $2 != "none" {print $2}' "$results" | p90)
f90=$(awk '$1 == "bare" && $2 != "none" {print $2}' "$results" | p90)
n=$(awk '$1 == "brivane"' "$results" | wc -l)
rm -f "$results"
awk -v b="$b" -v f="$f" -v b90="$b90" -v f90="$f90" -v n="$n" -v missed="$missed" -v mbare="$missed_bare" -v screen="$screen" 'BEGIN {
    printf "%-46s %7.2f ms  floor %6.2f ms  %5.2f x  (90th percentile %.2f ms, floor %.2f ms; %d motions each, unanswered: %d and %d)\n",
        "pointer motion to new pixels, " screen, b / 1000, f / 1000, b / f, b90 / 1000, f90 / 1000, n, missed, mbare
}'
