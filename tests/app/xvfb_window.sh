#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real X server: it comes up at the origin sized to a 1600 x 1200 screen, and
# its close button ends it with success. Also: with no display to open, one clear sentence.
set -u
brivane=$1
shots=${2:-.}
source "$(dirname "$0")/xvfb_lib.sh"
in_own_session "$@"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$brivane" 2>&1); rc=$?
[ $rc -ne 0 ] || fail "no display, yet exit code 0"
[ $rc -lt 128 ] || fail "no display: killed by a signal ($rc)"
echo "$out" | grep -q "no display" || fail "no display: said '$out'"

out=$(DISPLAY=:77777 QT_QPA_PLATFORM= "$brivane" 2>&1); rc=$?
[ $rc -ne 0 ] && [ $rc -lt 128 ] || fail "unreachable display: exit code $rc"
echo "$out" | grep -q "cannot open a window" || fail "unreachable display: said '$out'"

start_xvfb
trap 'kill $xvfb 2>/dev/null; kill $app 2>/dev/null' EXIT
QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
wait_window
[ "$(client_geometry)" = "0 0 1600 1199" ] || fail "window stands at $(client_geometry)"
# The desktop entry finds its window by the class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/org.brivane.brivane.desktop")
[ "$(xprop -id "$win" WM_CLASS)" = "WM_CLASS(STRING) = \"brivane\", \"$wm_class\"" ] ||
    fail "$(xprop -id "$win" WM_CLASS), not the desktop entry's '$wm_class'"
sleep 0.5
command -v import >/dev/null && import -window root "$shots/xvfb-1600x1200.png" 2>/dev/null

close_and_expect_success
echo "1 passed, 0 failed"
