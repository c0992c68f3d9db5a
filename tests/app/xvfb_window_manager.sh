#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a window manager that frames it: the frame, title bar included, is what
# the layout sizes; maximize, restore and minimize go through the window manager.
set -u
brivane=$1
shots=${2:-.}
source "$(dirname "$0")/xvfb_lib.sh"
in_own_session "$@"

start_xvfb
trap 'kill $xvfb $wm 2>/dev/null; kill $app 2>/dev/null' EXIT
start_window_manager openbox
QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
wait_window

wait_for "0 0 1600 1199" outer_geometry || fail "framed window stands at $(outer_geometry)"
read -r _ _ cw ch < <(client_geometry)
[ "$ch" -lt 1199 ] || fail "the client area is as high as the whole window ($ch)"
command -v import >/dev/null && import -window root "$shots/openbox-1600x1200.png" 2>/dev/null

state() { xprop -id "$win" _NET_WM_STATE | grep -o 'MAXIMIZED_[A-Z]*' | sort | tr '\n' ' '; }
click_from_right 38
wait_for "MAXIMIZED_HORZ MAXIMIZED_VERT " state || fail "the maximize button did not maximize"
click_from_right 38
wait_for "" state || fail "the restore button did not restore"
wait_for "0 0 1600 1199" outer_geometry || fail "restored window stands at $(outer_geometry)"

iconic() { xprop -id "$win" WM_STATE | sed -n 's/.*window state: *//p'; }
click_from_right 62
wait_for Iconic iconic || fail "the minimize button did not minimize"
xdotool windowactivate "$win" 2>/dev/null
wait_for Normal iconic || fail "the window did not come back"
wait_for "0 0 1600 1199" outer_geometry || fail "window back from the task bar at $(outer_geometry)"

close_and_expect_success
echo "1 passed, 0 failed"
