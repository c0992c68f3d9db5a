#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On one core the program paints on one thread: pinned to one (the last this test may run on),
# through start-up, a drag of A, the keyboard's halo round F moved by an arrow (a translucent
# fill Qt's raster engine would hand to its own thread pool), a step and its maximize button,
# it starts none of its own painting threads, and Qt's pool none where Qt lets it be kept out
# (Qt 6.8: QT_NO_GUI_THREADPOOL); Qt 6.4 has no such switch and starts its one (its largest
# count follows the cores), which the test expects there, so that it knows the fills did reach
# Qt's pool. Every other thread is named: the platform's own.
#   xvfb_one_thread.sh BRIVANE QT_VERSION
set -u
brivane=$1
qt_version=$2
source "$(dirname "$0")/xvfb_lib.sh"
in_own_session "$@"
export QT_QPA_PLATFORMTHEME=''

core=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | tail -1 | sed 's/.*-//')
if printf '%s\n' 6.8 "$qt_version" | sort -V -C; then qt_pool=0; else qt_pool=1; fi

start_xvfb
trap 'kill $xvfb 2>/dev/null; kill $app 2>/dev/null' EXIT
QT_QPA_PLATFORM=xcb taskset -c "$core" "$brivane" &
app=$!
wait_window

# Each name the process's threads bear, with how many bear it, one a line; Qt's pool's count.
threads() { cat /proc/"$app"/task/*/comm | sort | uniq -c | awk '{n = $1; $1 = ""; print n ":" substr($0, 2)}'; }
pooled() {
    local n
    n=$(threads | sed -n 's/^\([0-9]*\):Thread (pooled)$/\1/p')
    echo "${n:-0}"
}
# After a stage: the program's one thread, Qt's pool within its count (exactly it, once
# settled), and only the platform's threads besides.
check() {
    local names others
    names=$(threads | tr '\n' ' ')
    echo "after $1: $names"
    threads | grep -qx '1:brivane' || fail "after $1, threads of the program's own: $names"
    if [ "${2:-}" = settled ]; then
        [ "$(pooled)" -eq "$qt_pool" ] ||
            fail "after $1 on Qt $qt_version, Qt's pool holds $(pooled) threads, not $qt_pool: $names"
    fi
    [ "$(pooled)" -le "$qt_pool" ] ||
        fail "after $1 on Qt $qt_version, Qt's pool holds $(pooled) threads: $names"
    others=$(threads | grep -v -x -E '1:brivane|[0-9]+:Thread \(pooled\)|1:QXcbEventQueue|1:QDBusConnection')
    [ -z "$others" ] || fail "after $1, threads of no known name: $others"
}
sleep 1
check start-up
read -r x y _ _ < <(client_geometry)
xdotool mousemove $((x + 1113)) $((y + 514)) sleep 0.05 mousedown 1 sleep 0.05 \
    mousemove $((x + 1060)) $((y + 480)) sleep 0.05 mouseup 1
sleep 0.5
check "a drag"
# Into the figure by the keyboard, from the last control: the halo shows; F moves.
xdotool key shift+Tab sleep 0.1 key Tab sleep 0.1 key f sleep 0.1 key Right
sleep 0.5
check "the halo"
xdotool key Next
sleep 0.5
check "a step"
click_from_right 38
# The fills of the last frames, which Qt 6.4 hands its pool, have started its thread by now.
for _ in $(seq 50); do [ "$(pooled)" -eq "$qt_pool" ] && break; sleep 0.1; done
check "the maximize button" settled
close_and_expect_success
echo "1 passed, 0 failed"
