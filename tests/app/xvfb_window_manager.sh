#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a window manager that frames it (openbox, xfwm4):
# - it is mapped once, framed at the screen's origin and on the screen, laid out for the client
#   area it has: the window manager says which frame it will draw before the window is shown;
# - the window manager lets the window's own buttons minimize and maximize it, and they do;
# - a user's drag of the frame to a size beyond the limits ends within them;
# - its close button ends it with success.
#   xvfb_window_manager.sh BRIVANE SHOTS BRIVANE_LAYOUT WINDOW_MANAGER
set -u
brivane=$1
shots=$2
brivane_layout=$3
manager=$4
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
in_own_session "$@"

start_xvfb
placed=$(mktemp)
listening=$(mktemp -u)
mkfifo "$listening"
trap 'kill $xvfb $wm $watcher 2>/dev/null; kill $app 2>/dev/null; rm -f "$placed" "$listening"' EXIT
start_window_manager "$manager"
start_accessibility
# Watching before the program starts: every size its window has from its creation on. The
# program starts once the watcher says it listens, however long a busy machine keeps it.
probe placements 'Brivane (1)' 2 3 3>"$listening" >"$placed" &
watcher=$!
read -r -t 30 ready <"$listening"
[ "$ready" = listening ] || fail "the watcher of the window's placements did not start"
QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
wait_window

wait_for "0 0 1600 1199" outer_geometry || fail "framed window stands at $(outer_geometry)"
read -r _ _ cw ch < <(client_geometry)
[ "$ch" -lt 1199 ] || fail "the client area is as high as the whole window ($ch)"
wait_layout || fail "the layout shown is not the one for the client area $(client_geometry)"
wait "$watcher"
[ "$(cat "$placed")" = "mapped $cw $ch" ] ||
    fail "not mapped once at its size ${cw}x$ch: $(tr '\n' ';' <"$placed")"
echo "mapped once, framed at $(outer_geometry), client area ${cw}x$ch, laid out for it"
import -window root "$shots/$manager-1600x1200.png" 2>/dev/null

# What the window manager decided to let the window do, whatever its frame shows.
allowed=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT MOVE RESIZE; do
    echo "$allowed" | grep -q "_NET_WM_ACTION_$action\b" || fail "$manager does not allow $action: $allowed"
done
echo "$manager allows: $(echo "$allowed" | sed 's/.*= //; s/_NET_WM_ACTION_//g')"

state() { xprop -id "$win" _NET_WM_STATE | grep -o 'MAXIMIZED_[A-Z]*' | sort | tr '\n' ' '; }
click_from_right 38
wait_for "MAXIMIZED_HORZ MAXIMIZED_VERT " state || fail "the maximize button did not maximize"
wait_layout --maximized || fail "maximized, the layout shown is not the one for $(client_geometry)"
click_from_right 38
wait_for "" state || fail "the restore button did not restore"
wait_for "0 0 1600 1199" outer_geometry || fail "restored window stands at $(outer_geometry)"

iconic() { xprop -id "$win" WM_STATE | sed -n 's/.*window state: *//p'; }
click_from_right 62
wait_for Iconic iconic || fail "the minimize button did not minimize"
xdotool windowactivate "$win" 2>/dev/null
wait_for Normal iconic || fail "the window did not come back"
wait_for "0 0 1600 1199" outer_geometry || fail "window back from the task bar at $(outer_geometry)"

# Alt and the right button drag the frame's nearest corner: here up and left, to a frame far
# taller than 4:3. The window manager grants the limited size on each step and puts the
# user's back when the button is let go; the limits have the last word all the same.
xdotool mousemove 1500 1100 keydown alt mousedown 3 sleep 0.1
for i in $(seq 20); do xdotool mousemove $((1500 - 20 * i)) $((1100 - 8 * i)) sleep 0.03; done
xdotool mouseup 3 keyup alt
within_limits() {
    local x y w h
    read -r x y w h < <(outer_geometry)
    # Height + 1 pixel at most three quarters of the width and at least nine sixteenths of it,
    # each within a pixel of rounding.
    ((w < 1600 && 4 * (h + 1) <= 3 * w + 4 && 16 * (h + 1) >= 9 * w - 16)) && echo yes
}
wait_for yes within_limits || fail "after a drag of the frame it stands at $(outer_geometry), beyond the limits"
wait_layout || fail "after the drag, the layout shown is not the one for $(client_geometry)"
echo "dragged to a tall frame: ends at $(outer_geometry), within the limits"
import -window root "$shots/$manager-dragged.png" 2>/dev/null

close_and_expect_success
echo "1 passed, 0 failed"
