#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen that changes size while the program runs, as when a projector is plugged in or the
# resolution changed: Xephyr's screen takes the size of its window. The program reacts at once,
# as to a resize of the frame: in the normal state the window is held to the new screen's
# limits and pulled back onto it, maximized it fills the new screen; each time it shows the
# layout its own model computes for the frame it then has, and comes to rest. With no window
# manager (the program does it all) and under each window manager of window_managers.sh.
#   xephyr_screen_change.sh BRIVANE SHOTS BRIVANE_LAYOUT none|WINDOW_MANAGER
set -u
brivane=$1
shots=$2
brivane_layout=$3
manager=$4
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
source "$(dirname "$0")/window_managers.sh"
in_own_session "$@"
# A window size the exercise sets itself keeps fractions of a pixel, which the window system
# rounds away: what the model computes from the whole pixels X reports may differ by one.
layout_tolerance=1

start_xvfb 2000x1300
wm=
trap 'kill $app $wm 2>/dev/null; kill $xephyr $xvfb 2>/dev/null' EXIT
start_xephyr 1920x1080
if [ "$manager" != none ]; then
    window_manager "$manager" without
    start_window_manager "${wm_command[@]}"
fi
start_accessibility
QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
wait_window

maximized=
# The frame on a screen of WIDTH HEIGHT, held to the limits: on the screen, its bottom edge a
# pixel above the screen's, Height + 1 pixel between 9/16 and 3/4 of the width (each within a
# pixel of rounding).
held_to() {
    local x y w h
    read -r x y w h < <(outer_geometry)
    ((x >= 0 && y >= 0 && x + w <= $1 && y + h <= $2 - 1 &&
        4 * (h + 1) <= 3 * w + 4 && 16 * (h + 1) >= 9 * w - 16)) && echo "held to $1 x $2"
}
# What the screen shows of the frame: maximized, icewm puts its borders past the screen's edges.
on_screen() {
    local x y w h sw sh
    read -r x y w h < <(outer_geometry)
    read -r sw sh < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
    ((w += x < 0 ? x : 0, h += y < 0 ? y : 0, x = x < 0 ? 0 : x, y = y < 0 ? 0 : y))
    ((w = x + w > sw ? sw - x : w, h = y + h > sh ? sh - y : h))
    echo "$x $y $w $h"
}
# The room the window manager gives a maximized window: its work area (fluxbox keeps its tool
# bar's strip), or the whole screen.
room() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | cut -d, -f1-4 | tr -d ,)
    [ -n "$area" ] && echo "$area" ||
        xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/0 0 \1 \2/p'
}
fills_room() { [ "$(on_screen)" = "$(room)" ] && echo "the room"; }
# WHAT EXPECTED: the frame is EXPECTED ("X Y W H", "held to W x H", or "the room").
check() {
    local what=$1 expected=$2 ticks shown
    if [ "$expected" = "the room" ]; then
        wait_for "the room" fills_room ||
            fail "$what: the window stands at $(outer_geometry), not the room $(room)"
    elif [[ $expected == held* ]]; then
        read -r _ _ sw _ sh <<<"$expected"
        wait_for "$expected" held_to "$sw" "$sh" ||
            fail "$what: the window stands at $(outer_geometry), not $expected"
    else
        shown=outer_geometry
        [ -z "$maximized" ] || shown=on_screen
        wait_for "$expected" $shown ||
            fail "$what: the window stands at $(outer_geometry), not $expected"
    fi
    wait_layout $maximized || fail "$what: the layout shown is not the one for $(frame_and_margins)"
    sleep 1
    ticks=$(busy_ticks)
    [ "$ticks" -le 2 ] || fail "$what: still busy a second after ($ticks ticks in 1 s)"
    DISPLAY=$host_display import -window root "$shots/xephyr-$manager-$(printf %s "$what" | tr -cs "a-z0-9" -).png" 2>/dev/null
    echo "$what: at $(outer_geometry), laid out for it, idle"
}

# Started on 1920 x 1080: the width for the height, at the origin.
check "on 1920 x 1080" "0 0 1920 1079"
# A projector of 1366 x 768 mirrored: the height less a pixel, and the width for it.
change_screen 1366 768
check "normal, screen now 1366 x 768" "0 0 1365 767"

click_control CommandAgrandir
maximized=--maximized
check "maximized on 1366 x 768" "the room"
change_screen 1280 1024
check "maximized, screen now 1280 x 1024" "the room"

# Restored on the new screen, narrower than the frame it had: held to the new limits (a window
# manager may restore a frame of its own choice; it stays so if within them).
click_control CommandAgrandir --maximized
maximized=
check "restored on 1280 x 1024" "held to 1280 x 1024"
# A smaller screen still: its width, and the height for it.
change_screen 1024 768
check "normal, screen now 1024 x 768" "0 0 1024 767"

click_control CommandFin
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the close button did not end the program"
wait "$app" || fail "the close button ended the program with code $?"
echo "1 passed, 0 failed"
