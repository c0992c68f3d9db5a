#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine on a real X server, at Windows' display scalings of 100, 125,
# 150 and 200 % (Wine's LogPixels) on a screen of 1600 x 1200 device-independent pixels: at
# each it comes up at the screen's origin, sized as the layout says, and shows what the Linux
# program shows for the same window (brivane-picture-compare says how far its text may
# differ). At 100 %, the pupil's hands: both step buttons change the label and the buttons as
# on Linux, a drag of E changes the figure, R gives back the starting picture to the pixel,
# and at every scaling the close button ends the program with code 0.
#   wine_window.sh BRIVANE.exe OUT-DIR BRIVANE-LAYOUT.exe PICTURE-COMPARE.exe SNAPSHOTS-DIR
set -u
brivane=$1
shots=$2
layout=$3
compare=$4
references=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"
source "$here/../wine_lib.sh"
make_wine_prefix
xvfb=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    remove_wine_prefix
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
mkdir -p "$shots"

# A value in device-independent pixels, in the screen's, rounded.
device() { awk -v v="$1" -v r="$ratio" 'BEGIN { printf "%d", v * r + 0.5 }'; }
# Where the layout puts every control for the window as it stands, after the steps given
# (f forward, b back), into layout.txt.
lay_out() {
    wine "$layout" --outer 0,0,1600,1199 --frame "0,$top,0,0" ${1:+--steps "$1"} \
        >"$shots/layout.txt" || fail "brivane-layout failed: $(tr -d '\r' <"$shots/layout.txt")"
    sed -i 's/\r$//' "$shots/layout.txt"
}
# Clicks the centre of a control where the layout placed it.
click_on() {
    local l t w h x y
    read -r l t w h < <(sed -n "s/^$1 //p" "$shots/layout.txt")
    [ -n "$h" ] || fail "the layout places no $1: $(cat "$shots/layout.txt")"
    read -r x y < <(awk -v l="$l" -v t="$t" -v w="$w" -v h="$h" -v r="$ratio" -v cy="$cy" \
        'BEGIN { printf "%d %d\n", (l + w / 2) * r, cy + (t + h / 2) * r }')
    xdotool mousemove "$x" "$y" click 1
    sleep 0.5
}
# The client area's picture, in the screen's pixels.
shoot() { import -window root -crop "${cw}x${ch}+${cx}+${cy}" +repage "$1"; }
# Compares a picture with the Linux one named, for the window as laid out now.
like_linux() {
    local out
    out=$(wine "$compare" "$(windows_path "$1")" "$(windows_path "$references/$2.png")" \
        "$(windows_path "$shots/layout.txt")" "$ratio" 2>&1) ||
        fail "$(basename "$1") against the Linux $2.png: ${out//$'\r'/}"
    echo "$2, $percent %: ${out//$'\r'/}"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1; }

for percent in 100 125 150 200; do
    ratio=$(awk -v p="$percent" 'BEGIN { print p / 100 }')
    suffix=$([ "$percent" = 100 ] || echo "-dpr$ratio")
    set_wine_scaling "$percent"
    start_xvfb "$((1600 * percent / 100))x$((1200 * percent / 100))"
    # Wine's services up on this screen before the program and the helpers start beside it.
    keep_wine_server
    wine "$brivane" &
    app=$!
    wait_window
    sleep 1
    read -r cx cy cw ch < <(client_geometry)
    # Wine's title bar is the frame above the client area; the frame stands at the origin.
    top=$(awk -v y="$cy" -v r="$ratio" 'BEGIN { printf "%d", y / r + 0.5 }')
    [ "$cx" = 0 ] || fail "$percent %: the client area starts at x = $cx, not at the screen's edge"
    lay_out
    # The outer frame is the screen's width and its height less a pixel, as on Linux.
    [ "$cw" = "$(device 1600)" ] || fail "$percent %: the window is $cw pixels wide"
    bottom=$((cy + ch))
    ((bottom >= $(device 1199) - 1 && bottom <= $(device 1199) + 1)) ||
        fail "$percent %: the window ends at y = $bottom, not $(device 1199)"
    grep -q "^wine-1600x1200$suffix .*--frame 0,$top,0,0" "$references/cases.txt" ||
        fail "$percent %: Wine's title bar is $top pixels high, which no reference in cases.txt is made for"

    shoot "$shots/wine-$percent.png"
    like_linux "$shots/wine-$percent.png" "wine-1600x1200$suffix"

    if [ "$percent" = 100 ]; then
        click_on 'Picture1(0)'
        lay_out f
        shoot "$shots/wine-forward.png"
        like_linux "$shots/wine-forward.png" wine-1600x1200-forward
        click_on 'Picture1(1)'
        lay_out fb
        shoot "$shots/wine-forward-back.png"
        like_linux "$shots/wine-forward-back.png" wine-1600x1200-forward-back

        # The figure keeps the focus; a key (Escape, with no point selected: it changes nothing
        # else) shows its focus frame, as R will. Then E dragged, and R.
        click_on Label1
        xdotool key Escape
        sleep 0.5
        shoot "$shots/wine-active.png"
        xdotool mousemove "$(device 334)" $((cy + $(device 452))) sleep 0.1 mousedown 1 \
            sleep 0.1 mousemove "$(device 380)" $((cy + $(device 480))) sleep 0.1 \
            mousemove "$(device 420)" $((cy + $(device 520))) sleep 0.1 mouseup 1
        sleep 0.5
        shoot "$shots/wine-dragged.png"
        moved=$(differing "$shots/wine-active.png" "$shots/wine-dragged.png")
        ((moved > 1000)) || fail "a drag of E changed $moved pixels"
        xdotool key r
        sleep 0.5
        shoot "$shots/wine-reset.png"
        left=$(differing "$shots/wine-active.png" "$shots/wine-reset.png")
        [ "$left" = 0 ] || fail "after R, $left pixels differ from the starting picture"
        echo "drag of E: $moved pixels changed; R: the starting picture again"
    fi

    click_on CommandFin
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "$percent %: the close button did not end the program"
    wait "$app"
    rc=$?
    app=
    [ $rc -eq 0 ] || fail "$percent %: the close button ended the program with code $rc"
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=
    # The next scaling on a screen of its own: Wine's desktop process follows the display.
    wineserver --kill
    wineserver --wait
done
echo "1 passed, 0 failed"
