#!/usr/bin/env bash
# The program on a real X server: it comes up at the origin sized to a 1600 x 1200 screen, and
# its close button ends it with success. Also: with no display to open, one clear sentence.
set -u
brivane=$1
shots=${2:-.}
fail() { echo "FAIL: $*"; exit 1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$brivane" 2>&1); rc=$?
[ $rc -ne 0 ] || fail "no display, yet exit code 0"
[ $rc -lt 128 ] || fail "no display: killed by a signal ($rc)"
echo "$out" | grep -q "no display" || fail "no display: said '$out'"

out=$(DISPLAY=:77777 QT_QPA_PLATFORM= "$brivane" 2>&1); rc=$?
[ $rc -ne 0 ] && [ $rc -lt 128 ] || fail "unreachable display: exit code $rc"
echo "$out" | grep -q "cannot open a window" || fail "unreachable display: said '$out'"

display=
for n in $(seq 80 120); do
    if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then display=:$n; break; fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; kill $app 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
for _ in $(seq 100); do xwininfo -name 'Brivane (1)' >/dev/null 2>&1 && break; sleep 0.1; done
info=$(xwininfo -name 'Brivane (1)' 2>/dev/null) || fail "no window named 'Brivane (1)'"
get() { echo "$info" | sed -n "s/^ *$1: *//p"; }
[ "$(get 'Absolute upper-left X')" = 0 ] || fail "window x is $(get 'Absolute upper-left X')"
[ "$(get 'Absolute upper-left Y')" = 0 ] || fail "window y is $(get 'Absolute upper-left Y')"
[ "$(get Width)" = 1600 ] || fail "window width is $(get Width)"
[ "$(get Height)" = 1199 ] || fail "window height is $(get Height)"
sleep 0.5
command -v import >/dev/null && import -window root "$shots/xvfb-1600x1200.png" 2>/dev/null

# The close button: 15 twips from the right edge, 24 x 22 pixels at this size.
xdotool mousemove 1587 11 click 1
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "the close button did not end the program"
wait $app; rc=$?
[ $rc -eq 0 ] || fail "the close button ended the program with code $rc"
echo "1 passed, 0 failed"
