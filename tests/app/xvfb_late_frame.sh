#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window manager that says it tells a window's frame before mapping it, and answers late:
# past the program's patience. Here the test plays that window manager on a bare X server,
# answering _NET_REQUEST_FRAME_EXTENTS after 300 ms: the pupil does not wait for it. The window
# is shown once the patience has run out, mapped once at its place and laid out for its client
# area, and the late answer, about a window the program no longer shows, changes nothing.
set -u
brivane=$1
shots=$2
brivane_layout=$3
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
in_own_session "$@"

start_xvfb
placed=$(mktemp) log=$(mktemp)
listening=$(mktemp -u) answering=$(mktemp -u)
mkfifo "$listening" "$answering"
trap 'kill $app $watcher $answerer 2>/dev/null; kill $xvfb 2>/dev/null
      rm -f "$placed" "$log" "$listening" "$answering"' EXIT

# Left, right, top, bottom: the order of the property.
extents="4 4 24 4"
/usr/bin/python3 - 3>"$answering" $extents <<'ANSWER' &
import os, sys, time
from Xlib import X, Xatom, display
d = display.Display()
d.set_error_handler(lambda *args: None)
root = d.screen().root
request = d.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
frame = d.intern_atom("_NET_FRAME_EXTENTS")
# Announced before the program connects, as a window manager would.
root.change_property(d.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32, [request, frame])
root.change_attributes(event_mask=X.SubstructureNotifyMask)
d.sync()
os.write(3, b"answering\n")
os.close(3)
while True:
    e = d.next_event()
    if e.type == X.ClientMessage and e.client_type == request:
        time.sleep(0.3)
        e.window.change_property(frame, Xatom.CARDINAL, 32, [int(v) for v in sys.argv[1:5]])
        d.sync()
ANSWER
answerer=$!
read -r -t 30 ready <"$answering"
[ "$ready" = answering ] || fail "the late window manager did not start"
start_accessibility
probe placements 'Brivane (1)' 2 3 3>"$listening" >"$placed" &
watcher=$!
read -r -t 30 ready <"$listening"
[ "$ready" = listening ] || fail "the watcher of the window's placements did not start"
QT_LOGGING_RULES=brivane.window.debug=true QT_QPA_PLATFORM=xcb "$brivane" 2>"$log" &
app=$!
wait_window

wait "$watcher"
grep -q "no frame promised after" "$log" || fail "the answer was not late: $(grep frame "$log")"
[ "$(cat "$placed")" = "mapped 1600 1199" ] ||
    fail "not mapped once at its size 1600x1199: $(tr '\n' ';' <"$placed")"
# The answer has come by now: the window stands as it was shown.
[ "$(client_geometry)" = "0 0 1600 1199" ] ||
    fail "after the late answer the client area stands at $(client_geometry)"
wait_layout || fail "the layout shown is not the one for the client area $(client_geometry)"
echo "a frame answered late: shown without waiting for it, mapped once, client area $(client_geometry), laid out for it"
import -window root "$shots/late-frame.png" 2>/dev/null

close_and_expect_success
echo "1 passed, 0 failed"
