#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a tiling window manager, which gives the window a size of its own and keeps it: alone
# on the screen, then tiled beside another window. Each time the program lays out for the
# client area it really has (what it shows, read through AT-SPI, is what the window's own
# model computes for that area), paints all of it, and comes to rest; its close button then
# ends it with success.
set -u
brivane=$1
shots=$2
brivane_layout=$3
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
in_own_session "$@"

start_xvfb
config=$(mktemp)
cat >"$config" <<'CONFIG'
# i3 config file (v4)
font pango:DejaVu Sans 8
default_border normal 2
bar {
    mode invisible
}
CONFIG
trap 'kill $app $other $wm 2>/dev/null; kill $xvfb 2>/dev/null; rm -f "$config"' EXIT
start_window_manager i3 -c "$config"
start_accessibility
QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
other=
wait_window

check_tile() {
    local what=$1 width=$2 bad ticks
    wait_for "$width" sh -c 'client_w() { xwininfo -id "$1" | sed -n "s/^ *Width: *//p"; }; client_w '"$win" ||
        fail "$what: the client area is not $width wide: $(client_geometry)"
    wait_layout || fail "$what: the layout shown is not the one for the client area $(client_geometry)"
    for _ in $(seq 25); do bad=$(unpainted_pixels); [ "$bad" = 0 ] && break; sleep 0.2; done
    [ "$bad" = 0 ] || fail "$what: $bad pixels of the client area are not painted in the back colour"
    sleep 1
    ticks=$(busy_ticks)
    [ "$ticks" -le 2 ] || fail "$what: still busy a second after ($ticks ticks in 1 s)"
    import -window root "$shots/i3-$what.png" 2>/dev/null
    echo "$what: client area $(client_geometry), laid out for it, painted, idle"
}

# Alone: the whole screen but the title bar and borders i3 draws.
check_tile alone 1596
# Tiled beside another window: half the screen, a tall client area.
xlogo >/dev/null 2>&1 &
other=$!
check_tile tiled 796
kill $other; other=
check_tile alone-again 1596

close_and_expect_success
echo "1 passed, 0 failed"
