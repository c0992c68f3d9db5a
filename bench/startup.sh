#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up to the first painted frame and peak resident memory, Brivane against the bare Qt
# program with one QLabel in a window of the same size, on a real X server with a window
# manager (Xvfb and openbox) and a session bus, the two alternated run by run; medians.
#   bench/startup.sh BUILD_DIR [RUNS] [WxH]
# PIN="taskset -c 0,1" runs both programs on those cores only.
# The first frame is the first time Qt's widget painting says it flushes the window to the
# screen (its own log, the same for both programs); the peak is VmHWM, read after 2 s.
set -euo pipefail
# A desktop session has a message bus, which Qt asks about accessibility at start; without one
# each program would first wait for a bus to be launched for it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
build=$(cd "${1:?usage: startup.sh BUILD_DIR [RUNS] [WxH]}" && pwd)
runs=${2:-11}
screen=${3:-3840x2160}
brivane=$build/app/brivane
bare=$build/bench/app/brivane-bare-label
for p in "$brivane" "$bare"; do [ -x "$p" ] || { echo "missing $p: build first" >&2; exit 1; }; done

# The real-window tests' own Xvfb and window manager, and a private XDG_RUNTIME_DIR.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/app/xvfb_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/alternate_lib.sh"
xvfb= wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
start_xvfb "$screen"
start_window_manager openbox

# One run: prints "milliseconds-to-first-frame peak-kB". The log goes to a file, which the
# program never waits on, and is read as it grows.
run_once() {
    local start pid seen kb log=$XDG_RUNTIME_DIR/log
    : >"$log"
    start=$EPOCHREALTIME
    QT_LOGGING_RULES='qt.widgets.painting=true' QT_MESSAGE_PATTERN='%{message}' \
        QT_ACCESSIBILITY=0 ${PIN:-} "$1" >"$log" 2>&1 &
    pid=$!
    seen=$(timeout 10 tail -n +1 -f "$log" | grep -m1 '^Flushing' |
        { read -r _ && echo "$EPOCHREALTIME"; }) || true
    sleep 2
    kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ -n "$seen" ] || { echo "no first frame from $1" >&2; exit 1; }
    awk -v seen="$seen" -v start="$start" -v kb="$kb" 'BEGIN {printf "%.1f %s\n", (seen - start) * 1000, kb}'
}

results=$(mktemp)
alternate_runs "$runs" "$bare" "$brivane" "$results"
b_ms=$(median_of brivane 2 "$results")
f_ms=$(median_of bare 2 "$results")
b_kb=$(median_of brivane 3 "$results")
f_kb=$(median_of bare 3 "$results")
rm -f "$results"
awk -v bms="$b_ms" -v fms="$f_ms" -v bkb="$b_kb" -v fkb="$f_kb" -v runs="$runs" -v screen="$screen" 'BEGIN {
    printf "%-46s %7.1f ms  floor %6.1f ms  %5.2f x  (target 1.10 x: %s; medians of %d runs each)\n",
        "start-up to first painted frame, " screen, bms, fms, bms / fms,
        bms / fms <= 1.10 ? "holds" : "MISSED", runs
    printf "%-46s %7.1f MB  floor %6.1f MB  %5.2f x  (target 1.10 x: %s; medians of %d runs each)\n",
        "peak resident memory", bkb / 1024, fkb / 1024, bkb / fkb,
        bkb / fkb <= 1.10 ? "holds" : "MISSED", runs
}'
