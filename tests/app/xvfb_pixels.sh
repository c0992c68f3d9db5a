#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a real X server shows is the reference picture to the pixel, at ratios 1, 1.5 and 2.
# The pictures are made offscreen, where the backing store is RGB32 as a pixmap is; X11's is
# premultiplied, and the panes, the figure and their bands are drawn straight into it there.
#   xvfb_pixels.sh BRIVANE SNAPSHOTS_DIR [OUT_DIR]
set -u
brivane=$1
references=$2
shots=${3:-.}
source "$(dirname "$0")/xvfb_lib.sh"
in_own_session "$@"

xvfb= app=
trap 'kill $app 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
passed=0

# shows REFERENCE SCREEN SCALE: the window on a screen of SCREEN device pixels at that scale
# shows REFERENCE.png, once it has settled (at most 10 s).
shows() {
    local name=$1 shot=$shots/xvfb-$1.png x y w h differing=
    start_xvfb "$2"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$3 "$brivane" &
    app=$!
    wait_window
    for _ in $(seq 40); do
        read -r x y w h < <(client_geometry)
        import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shot" 2>/dev/null
        differing=$(compare -metric AE "$shot" "$references/$name.png" null: 2>&1)
        [ "$differing" = 0 ] && break
        sleep 0.25
    done
    [ "$differing" = 0 ] ||
        fail "at $2, scale $3: $differing pixels differ from $name.png (the screen's in $shot)"
    kill "$app"
    wait "$app" 2>/dev/null
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    passed=$((passed + 1))
}

shows start-1280x720 1280x720 1
shows start-1280x720-dpr1.5 1920x1080 1.5
shows start-1280x720-dpr2 2560x1440 2
echo "$passed passed, 0 failed"
