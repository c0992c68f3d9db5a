#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Windows program under Wine on Xvfb, waits for its first painted frame, and closes
# it with Alt+F4, RUNS times (20 unless told) at each of Windows' display scalings given (125
# and 200 % unless told): Wine's LogPixels, which the program follows, being aware of each
# screen's scaling (packaging/windows/brivane.manifest). A run is clean if the program painted,
# as wide as the screen at that scaling, ended within 20 s with code 0, and Wine said no "err:"
# line. CORES=A,B runs it all, the X server, Wine and the program, on those cores only, with a
# busy loop on each, as on a loaded two-core pupil's machine. Prints each scaling's count of
# clean runs and keeps the output of the others; fails unless every run was clean. About 4 s a
# run: too long for the suite, where app_wine_window starts and closes it once at each scaling.
#   [CORES=A,B] tools/wine_start_close.sh BRIVANE.exe [RUNS] [PERCENT...]
set -u
usage="usage: [CORES=A,B] wine_start_close.sh BRIVANE.exe [RUNS] [PERCENT...]"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -n "${CORES:-}" ] && [ -z "${BRIVANE_PINNED:-}" ]; then
    busy=()
    trap 'kill "${busy[@]}"' EXIT
    for core in ${CORES//,/ }; do
        taskset -c "$core" sh -c 'while :; do :; done' &
        busy+=($!)
    done
    BRIVANE_PINNED=1 taskset -c "$CORES" "$0" "$@"
    exit
fi
brivane=$(realpath "${1:?$usage}")
runs=${2:-20}
shift $(($# < 2 ? $# : 2))
(($#)) || set -- 125 200
[ -f "$brivane" ] || { echo "missing $brivane: build first" >&2; exit 1; }
source "$here/../tests/app/xvfb_lib.sh"
source "$here/../tests/wine_lib.sh"
make_wine_prefix
kept=$(mktemp -d)
xvfb=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    remove_wine_prefix
    rm -rf "$XDG_RUNTIME_DIR"
    rmdir "$kept" 2>/dev/null
}
trap cleanup EXIT
# Wine hands the program its WINEQT_ variables under their QT_ names: its painting says when it
# flushes a frame to the window.
export WINEQT_LOGGING_RULES=qt.widgets.painting=true WINEQT_MESSAGE_PATTERN=%{message}
export WINEQT_FORCE_STDERR_LOGGING=1

# One start and close; says why a run was not clean, into its log.
run_once() {
    local log=$1 rc win width
    : >"$log"
    wine "$brivane" >"$log" 2>&1 &
    app=$!
    for _ in $(seq 200); do grep -q '^Flushing' "$log" && break; sleep 0.1; done
    grep -q '^Flushing' "$log" || { echo "no frame painted in 20 s" >>"$log"; return 1; }
    win=$(xdotool search --name '^Brivane \(1\)$' 2>/dev/null | tail -1)
    [ -n "$win" ] || { echo "no window named 'Brivane (1)'" >>"$log"; return 1; }
    # As wide as the screen's 1600 device-independent pixels: the scaling was followed.
    width=$(xwininfo -id "$win" | sed -n 's/^ *Width: *//p')
    [ "$width" = $((16 * percent)) ] || { echo "$width pixels wide at $percent %" >>"$log"; return 1; }
    xdotool windowfocus "$win" key alt+F4
    for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && { echo "still running 20 s after Alt+F4" >>"$log"; return 1; }
    wait "$app"
    rc=$?
    app=
    [ "$rc" = 0 ] || { echo "ended with code $rc" >>"$log"; return 1; }
    ! grep -q 'err:' "$log"
}

all=0
for percent in "$@"; do
    set_wine_scaling "$percent"
    start_xvfb "$((1600 * percent / 100))x$((1200 * percent / 100))"
    keep_wine_server
    clean=0
    for run in $(seq "$runs"); do
        log=$kept/$percent-$run.txt
        if run_once "$log"; then
            clean=$((clean + 1))
            rm -f "$log"
        else
            [ -n "$app" ] && kill "$app" 2>/dev/null
            app=
        fi
    done
    echo "$percent %: $clean of $runs runs clean"
    ((clean == runs)) || all=1
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=
    wineserver --kill
    wineserver --wait
done
[ "$all" = 0 ] || echo "the other runs' output: $kept"
exit $all
