#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A storm on a real desktop (openbox): hundreds of random resizes from 1 pixel to beyond the
# screen, moves partly off every edge, maximize, minimize and restore, drags of the figure, R,
# and steps. The program stays responsive throughout, is idle a second after, shows the layout
# its own model computes for its final size in one pass, holds no more memory than before the
# storm (within a small margin), and its close button ends it with success.
#   xvfb_storm.sh BRIVANE SHOTS BRIVANE_LAYOUT [OPERATIONS] [SEED]
set -u
brivane=$1
shots=$2
brivane_layout=$3
operations=${4:-500}
seed=${5:-$(date +%s)}
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
in_own_session "$@"
# A window size the exercise sets itself keeps fractions of a pixel, which the window manager
# rounds away: what the model computes from the whole pixels X reports may differ by one.
layout_tolerance=1
echo "storm of $operations operations, seed $seed (rerun: $0 ... $operations $seed)"
RANDOM=$seed

start_xvfb
trap 'kill $app $wm 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
start_window_manager openbox
start_accessibility
QT_QPA_PLATFORM=xcb "$brivane" &
app=$!
wait_window

maximized() { xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
shown_state() { xprop -id "$win" WM_STATE | sed -n 's/.*window state: *//p'; }
steps="" clicks=0
layout_options() { if maximized; then echo --maximized; fi; [ -n "$steps" ] && echo "--steps $steps"; }
settled() {
    # shellcheck disable=SC2046
    wait_layout $(layout_options) >/dev/null
}

# Presses in the figure view, drags anywhere on the screen (beyond the window too), lets go.
drag_figure() {
    local x y w h px py
    read -r x y w h < <(client_geometry)
    px=$((x + w / 2 + RANDOM % 41 - 20)) py=$((y + h * 45 / 100 + RANDOM % 41 - 20))
    # A press off the screen would land on the window manager's frame, and drag the window.
    ((px >= 0 && px < 1600 && py >= 0 && py < 1200)) || return 0
    # "--" before the places: xdotool would take a negative one for an option and drop the
    # rest of the chain, the release with it. The pointer stops at the screen's edges.
    xdotool mousemove "$px" "$py" sleep 0.05 mousedown 1 sleep 0.05 \
        mousemove -- $((RANDOM % 2400 - 400)) $((RANDOM % 1800 - 300)) sleep 0.02 \
        mousemove -- $((RANDOM % 2400 - 400)) $((RANDOM % 1800 - 300)) sleep 0.02 \
        mouseup 1
}

# Steps only where the step buttons are surely in reach: maximized, with the client area of
# the whole screen, where the figure view starts well right of them.
step() {
    local x y w h
    maximized && [ "$(shown_state)" = Normal ] || return 0
    # Laid out for it already, so that no earlier, taller layout has its figure over them.
    settled || return 0
    read -r x y w h < <(client_geometry)
    [ "$w" -eq 1600 ] || return 0
    ((clicks++))
    if ((RANDOM % 3)); then
        xdotool mousemove $((x + 38)) $((y + 331)) click 1
        steps+=f
    else
        xdotool mousemove $((x + 9)) $((y + 331)) click 1
        steps+=b
    fi
    settled || { layout_matches $(layout_options); fail "after step $steps the layout is not the model's"; }
}

# Warm up (the first maximize, drag and step fill caches for good), then take the measure.
wmctrl -ir "$win" -b add,maximized_vert,maximized_horz
wait_for yes sh -c "xprop -id $win _NET_WM_STATE | grep -q MAXIMIZED_VERT && echo yes"
step
drag_figure
wmctrl -ir "$win" -b remove,maximized_vert,maximized_horz
sleep 1
settled || { layout_matches $(layout_options); frame_and_margins; fail "before the storm the layout is not the model's"; }
read -r start_x start_y start_w start_h < <(client_geometry)
start_rss=$(resident_kb)

resizes=0 moves=0 states=0 drags=0
for ((i = 1; i <= operations; i++)); do
    case $((RANDOM % 20)) in
    0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8)
        xdotool windowsize "$win" $((1 + RANDOM % 2000)) $((1 + RANDOM % 1500)) 2>/dev/null
        ((resizes++)) ;;
    9 | 10 | 11)
        # Partly off one edge or another, or a corner.
        xdotool windowmove "$win" $((RANDOM % 2400 - 1200)) $((RANDOM % 1800 - 900)) 2>/dev/null
        ((moves++)) ;;
    12 | 13)
        was=$(maximized && echo yes)
        wmctrl -ir "$win" -b toggle,maximized_vert,maximized_horz
        for _ in $(seq 40); do [ "$(maximized && echo yes)" != "$was" ] && break; sleep 0.05; done
        ((states++))
        step ;;
    14)
        xdotool windowminimize "$win" 2>/dev/null
        wait_for Iconic shown_state
        wmctrl -ia "$win"
        wait_for Normal shown_state
        ((states++)) ;;
    15 | 16 | 17)
        drag_figure
        ((drags++)) ;;
    18)
        xdotool key r ;;
    *)
        # Over the window's own surface: pulls a normal window back onto the screen.
        read -r x y w h < <(client_geometry)
        xdotool mousemove -- $((x + 2)) $((y + h / 2)) ;;
    esac
    sleep 0.01
    if ((i % 50 == 0)); then
        timeout 10 bash -c "$(declare -f probe); probe_dir='$probe_dir'; probe layout" >/dev/null ||
            fail "not responsive after $i operations"
    fi
done
echo "storm: $resizes resizes, $moves moves, $states state changes, $drags drags, $clicks step clicks; ends at steps '$steps'"

# Back to a normal window the model's own limits size, and one last size of the storm's.
[ "$(shown_state)" = Normal ] || wmctrl -ia "$win"
maximized && wmctrl -ir "$win" -b remove,maximized_vert,maximized_horz
xdotool windowsize "$win" $((1 + RANDOM % 2000)) $((1 + RANDOM % 1500)) 2>/dev/null
sleep 1
ticks=$(busy_ticks)
[ "$ticks" -le 2 ] || fail "still busy a second after the storm ($ticks ticks in 1 s)"
settled || {
    layout_matches $(layout_options)
    fail "after the storm the layout shown is not the one a pass computes for $(frame_and_margins)"
}
import -window root "$shots/storm-end.png" 2>/dev/null
echo "after the storm: idle, laid out for $(frame_and_margins | cut -d' ' -f1-4) as one pass computes it"

# The memory, at the size it was measured at before.
xdotool windowmove "$win" "$start_x" "$start_y" windowsize "$win" "$start_w" "$start_h"
sleep 1
settled || fail "back at the start size the layout is not the model's"
end_rss=$(resident_kb)
margin=$((start_rss / 10 > 8192 ? start_rss / 10 : 8192))
echo "resident memory: $start_rss kB before the storm, $end_rss kB after (allowed: +$margin kB)"
if ldd "$brivane" | grep -q libasan; then
    # AddressSanitizer keeps freed memory aside to catch late uses; LeakSanitizer looks for
    # leaks at the end instead.
    echo "memory not compared: AddressSanitizer build"
else
    [ "$end_rss" -le $((start_rss + margin)) ] || fail "memory grew from $start_rss kB to $end_rss kB"
fi

close_and_expect_success
echo "1 passed, 0 failed"
