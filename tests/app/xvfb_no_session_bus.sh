#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real X server with no session bus at all (a bare X session, a kiosk): it
# comes up laid out, says nothing, and its close button ends it with success. Qt's
# accessibility bridge looks for a bus; whatever libdbus then does on its own (start one
# through dbus-launch where that is installed, or give up), the program is not hindered.
set -u
brivane=$1
source "$(dirname "$0")/xvfb_lib.sh"
unset DBUS_SESSION_BUS_ADDRESS

start_xvfb
log=$(mktemp)
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -f "$log"' EXIT
QT_QPA_PLATFORM=xcb "$brivane" >"$log" 2>&1 &
app=$!
wait_window
[ "$(client_geometry)" = "0 0 1600 1199" ] || fail "window stands at $(client_geometry)"
sleep 0.5
close_and_expect_success
[ ! -s "$log" ] || fail "the program said: $(head -5 "$log")"
echo "1 passed, 0 failed"
