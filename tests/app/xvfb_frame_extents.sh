#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window manager changes the frame it claims around the window without moving or resizing
# the window (borders taken off a maximized window and put back on a restored one do that).
# Here the test plays that window manager on a bare X server, writing the window's
# _NET_FRAME_EXTENTS itself: each time, the program lays out for the frame now claimed (what it
# shows, read through AT-SPI, is what its own model computes for that frame), and comes to rest.
set -u
brivane=$1
shots=$2
brivane_layout=$3
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
in_own_session "$@"

start_xvfb
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
# Announced before the program connects, as a window manager would: Qt reads the property
# only for a window manager that says it writes it. (xprop cannot write a list of atoms.)
/usr/bin/python3 - <<'ANNOUNCE' || fail "could not announce _NET_FRAME_EXTENTS on $DISPLAY"
import ctypes
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                              ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
assert display
atoms = (ctypes.c_ulong * 1)(x.XInternAtom(display, b"_NET_FRAME_EXTENTS", 0))
XA_ATOM, PROP_MODE_REPLACE = 4, 0
x.XChangeProperty(display, x.XDefaultRootWindow(display),
                  x.XInternAtom(display, b"_NET_SUPPORTED", 0), XA_ATOM, 32, PROP_MODE_REPLACE,
                  ctypes.cast(atoms, ctypes.c_void_p), 1)
x.XCloseDisplay(display)
ANNOUNCE
xprop -root _NET_SUPPORTED | grep -q _NET_FRAME_EXTENTS || fail "_NET_SUPPORTED was not written"
start_accessibility
QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
wait_window

# The frame is the one the property claims: no window here is really framed.
extents="0 0 0 0"
frame_and_margins() {
    local x y w h l r t b
    read -r x y w h < <(client_geometry)
    read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $l $t $r $b"
}
claim() {
    extents=$*
    if [ "$extents" = none ]; then
        xprop -id "$win" -remove _NET_FRAME_EXTENTS
        extents="0 0 0 0"
    else
        xprop -id "$win" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$(echo "$extents" | tr ' ' ,)"
    fi
}
check() {
    local what=$1 ticks
    wait_layout || fail "$what: the layout shown is not the one for the frame $(frame_and_margins)"
    sleep 1
    ticks=$(busy_ticks)
    [ "$ticks" -le 2 ] || fail "$what: still busy a second after ($ticks ticks in 1 s)"
    echo "$what: laid out for the frame $(frame_and_margins), idle"
}

check "no frame"
# Left, right, top, bottom: the order of the property.
claim 1 1 20 5
check "a frame claimed"
claim 0 0 19 0
check "borders taken off"
claim 4 4 24 4
check "a thicker frame"
claim none
check "the claim withdrawn"
import -window root "$shots/frame-extents.png" 2>/dev/null

close_and_expect_success
echo "1 passed, 0 failed"
