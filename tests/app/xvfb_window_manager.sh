#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a window manager of schools' desktops (tests/app/window_managers.sh), on
# screens of 1600 x 1200 and 1366 x 768, with and without the desktop's panel:
# - at the end of start-up its frame stands at the top-left of the room the panel leaves, its
#   size by the exercise's rule for that room, in the normal state, laid out for the client
#   area it has; once shown the frame keeps one geometry where the window manager told the
#   frame before the map, and takes one correction at most where it did not;
# - its own buttons maximize it, restore it to its normal size, and minimize it; activated
#   again it comes back as it was;
# - a user's drag of the frame to a size beyond the limits ends within them;
# - its close button ends it with success, and so do a task bar's close (_NET_CLOSE_WINDOW)
#   and Alt+F4 where the window manager offers it.
# Every event of the window and its frame is watched from outside (desktop_probe.py watch).
# Each screen and panel is a desktop session of its own: X server, window manager, session
# bus (what the bus starts for a desktop, AT-SPI's registry or KDE's shortcuts, holds to the
# display it was started on).
#   xvfb_window_manager.sh BRIVANE SHOTS BRIVANE_LAYOUT WINDOW_MANAGER [SCREEN PANEL CLOSE DRAG]
# With BRIVANE_MEASURE=FILE it also writes there what it saw, one line a step, and the first
# map of a bare Qt window ($BRIVANE_BARE_LABEL) under the same window manager.
set -u
brivane=$1
shots=$2
brivane_layout=$3
manager=$4
source "$(dirname "$0")/window_managers.sh"
if (($# == 4)); then
    source "$(dirname "$0")/xvfb_lib.sh"
    window_manager "$manager" without
    read -r first second <<<"$wm_closes"
    # Measuring, every way is tried, offered or not.
    [ -z "${BRIVANE_MEASURE:-}" ] || first=keys second=taskbar
    failures=0
    for session in "1600x1200 without button drag" "1600x1200 with ${first:-button} no" \
        "1366x768 without ${second:-${first:-button}} no" "1366x768 with button no"; do
        BRIVANE_OWN_SESSION='' bash "$0" "$@" $session || failures=$((failures + 1))
        ((failures == 0)) || [ -n "${BRIVANE_MEASURE:-}" ] || exit 1
    done
    ((failures == 0)) || exit 1
    echo "1 passed, 0 failed"
    exit 0
fi
source "$(dirname "$0")/xvfb_lib.sh"
source "$(dirname "$0")/desktop_lib.sh"
in_own_session "$@"
measure=${BRIVANE_MEASURE:-}
here=$(dirname "$0")

where=
# Measuring, a fault is written down and the run goes on, to see the rest.
failed() {
    [ -n "$measure" ] || fail "$manager, $where: $*"
    echo "FAIL: $manager, $where: $*"
    note "FAIL $*"
    faults=1
}
faults=0
note() { [ -z "$measure" ] || echo "$manager $where $*" >>"$measure"; }
phase() { xprop -root -f _BRIVANE_PHASE 8s -set _BRIVANE_PHASE "$1"; }
state() { xprop -id "$win" _NET_WM_STATE | grep -o 'MAXIMIZED_[A-Z]*' | sort | tr '\n' ' '; }
iconic() { xprop -id "$win" WM_STATE | sed -n 's/.*window state: *//p'; }

# The room the window manager leaves the window: x y width height, from _NET_WORKAREA.
room() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | cut -d, -f1-4 | tr -d ,)
    [ -n "$area" ] && echo "$area" || xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/0 0 \1 \2/p'
}

# The exercise's rule for a room of WIDTH x HEIGHT pixels: as wide as it, 15 twips less high,
# then the width-to-height limits; "X Y W H" at the room's origin.
rule_outer() {
    local x=$1 y=$2 w=$(($3 * 15)) h=$(($4 * 15 - 15))
    ((4 * (h + 15) > 3 * w)) && h=$((3 * w / 4 - 15))
    ((9 * w > 16 * (h + 15))) && w=$(((h + 15) * 16 / 9))
    echo "$x $y $(((w + 7) / 15)) $(((h + 7) / 15))"
}

# Whether the frame stands at X Y, its size within a pixel of W H (the twips' rounding).
near() {
    local x y w h
    read -r x y w h < <(outer_geometry)
    ((x == $1 && y == $2 && w - $3 <= 1 && $3 - w <= 1 && h - $4 <= 1 && $4 - h <= 1)) && echo yes
}

# Whether the frame is the rule's: the screen's, as the exercise sizes its window (a panel the
# window manager lets it cover then covers its bottom); or, where the window manager keeps the
# window in the room it leaves, the rule for the room, with its bottom margin or none, or the
# rule applied to the height it granted (icewm cuts the client area, not the frame, to the
# room), at the room's origin.
by_rule() {
    local x y w h sw sh width
    read -r x y w h < <(outer_geometry)
    read -r sw sh < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
    [ "$(near $(rule_outer 0 0 "$sw" "$sh"))" = yes ] && { echo yes; return; }
    [ "$(near $(rule_outer "$rx" "$ry" "$rw" "$rh"))" = yes ] && { echo yes; return; }
    [ "$(near $(rule_outer "$rx" "$ry" "$rw" $((rh + 1))))" = yes ] && { echo yes; return; }
    # The widest the limits let a frame of the height granted be, in the room.
    width=$(((h * 15 + 15) * 16 / 9))
    ((width > rw * 15)) && width=$((rw * 15))
    ((h < sh && 4 * (h + 1) <= 3 * w + 4)) && [ "$(near "$rx" "$ry" $(((width + 7) / 15)) "$h")" = yes ] && echo yes
}

# Whether the frame fills the room X Y W H and the client area lies in it: maximized, icewm
# puts the borders past the room's edges.
fills() {
    local x y w h cx cy cw ch
    read -r x y w h < <(outer_geometry)
    read -r cx cy cw ch < <(client_geometry)
    ((x <= $1 && y <= $2 && x + w >= $1 + $3 && y + h >= $2 + $4 &&
        cx >= $1 && cy >= $2 && cx + cw <= $1 + $3 && cy + ch <= $2 + $4)) && echo yes
}

# Whether the frame is held to the limits: in the room, its height + 1 pixel at most three
# quarters of its width and at least nine sixteenths of it, each within a pixel of rounding.
within_limits() {
    local x y w h
    read -r x y w h < <(outer_geometry)
    ((x >= rx && y >= ry && x + w <= rx + rw && y + h <= ry + rh &&
        4 * (h + 1) <= 3 * w + 4 && 16 * (h + 1) >= 9 * w - 16)) && echo yes
}

# Waits up to 2 s for the frame to stand elsewhere than BEFORE.
wait_for_change() {
    for _ in $(seq 20); do [ "$(outer_geometry)" != "$1" ] && return 0; sleep 0.1; done
    return 1
}

# The window manager's key and button drag the frame's nearest corner: here up and left, to a
# frame far taller than 4:3. The window manager grants the limited size on each step and puts
# the user's back when the button is let go; the limits have the last word all the same.
drag_beyond_limits() {
    local x y w h before
    if ((${#wm_resize[@]} == 0)); then
        echo "$where: the drag of the frame not tried: $wm_no_drag"
        return
    fi
    before=$(outer_geometry)
    read -r x y w h <<<"$before"
    drag() {
        xdotool mousemove $((x + w - 100)) $((y + h - 100)) keydown "${wm_resize[0]}" sleep 0.2 \
            mousedown "${wm_resize[1]}" sleep 0.2
        for i in $(seq 20); do xdotool mousemove $((x + w - 100 - 20 * i)) $((y + h - 100 - 8 * i)) sleep 0.03; done
        xdotool mouseup "${wm_resize[1]}" keyup "${wm_resize[0]}"
    }
    drag
    # xdotool's hands are not the pupil's: a busy window manager may miss the key held before
    # the button; the drag is tried once more then, and says so.
    if ! wait_for_change "$before"; then
        echo "$where: the window manager took no drag on the first try; tried again"
        drag
    fi
    wait_for yes within_limits || failed "after a drag of the frame it stands at $(outer_geometry), beyond the limits"
    [ "$(outer_geometry)" != "$before" ] || failed "the drag did not resize the frame: ${wm_resize[*]}"
    # The limits' height for the width the window manager left may keep a fraction of a pixel.
    layout_tolerance=1 wait_layout || failed "after the drag, the layout shown is not the one for $(client_geometry)"
    note dragged "$(outer_geometry)"
    echo "$where: dragged to a tall frame: ends at $(outer_geometry), within the limits"
}

# One run of the program: SCREEN (WxH), PANEL (with or without), how it ends (button or keys),
# and whether the frame is dragged (drag or no).
run() {
    local screen=$1 panel=$2 ending=$3 dragging=$4 log listening launched expected rx ry rw rh
    local shown changes last rc docks=() edge thickness ready before
    where="$screen ${panel} panel"
    # At 1366 x 768 the rule's width keeps a third of a pixel, which the window system rounds
    # away: what the model computes from the whole pixels X reports may differ by one.
    [ "$screen" = 1600x1200 ] || layout_tolerance=1
    window_manager "$manager" "$panel"
    if [ "${wm_command[0]}" = start_gnome_wayland ]; then
        start_gnome_wayland "$screen"
    else
        start_xvfb "$screen"
        # As a desktop session does: what the bus starts for the window manager (KDE's
        # global shortcuts, Alt+F4 among them) finds the display.
        dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR 2>/dev/null
        start_window_manager "${wm_command[@]}"
    fi
    start_accessibility
    for dock in "${wm_panels[@]}"; do
        read -r edge thickness <<<"$dock"
        listening=$(mktemp -u)
        mkfifo "$listening"
        /usr/bin/python3 "$here/panel_dock.py" "$edge" "$thickness" 3 3>"$listening" &
        docks+=($!)
        read -r -t 30 ready <"$listening"
        rm -f "$listening"
        [ "$ready" = docked ] || failed "the $edge panel did not start"
    done
    read -r rx ry rw rh < <(room)
    expected=$(rule_outer "$rx" "$ry" "$rw" "$rh")
    log=$(mktemp) listening=$(mktemp -u)
    mkfifo "$listening"
    probe watch 'Brivane (1)' 3 3>"$listening" >"$log" &
    watcher=$!
    read -r -t 30 ready <"$listening"
    rm -f "$listening"
    [ "$ready" = listening ] || failed "the watcher of the window did not start"
    launched=$(date +%s.%N)
    # In a Wayland session the program chooses XWayland itself.
    [ -n "${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=xcb
    QT_LOGGING_RULES='brivane.window.debug=true' "$brivane" 2>"$XDG_RUNTIME_DIR/brivane.log" &
    app=$!
    wait_window

    # The end of start-up: the frame where and as large as the rule says, then what it did
    # once shown.
    wait_for yes by_rule ||
        failed "at the end of start-up the frame stands at $(outer_geometry), not $expected (room $rx $ry $rw $rh)"
    [ -z "$(state)" ] || failed "at the end of start-up the window is $(state)"
    wait_layout || failed "at start-up the layout shown is not the one for the client area $(client_geometry)"
    sleep 0.3
    phase started
    # A change is one of the client area's size, once shown: a window manager's own frame may
    # move and grow in a burst as it frames the window (fluxbox), around the same client area.
    # Changes within one frame of a 120 Hz screen are one picture to the pupil: fluxbox fits
    # the client area into its frame in a burst of configures well under a millisecond apart.
    probe settling "$log" "$launched" >"$XDG_RUNTIME_DIR/settling"
    changes=$(awk '
        # The limits keep a third of a pixel at 1366 x 768: a pixel either way is no change.
        function far(a, b) { return a - b > 1 || b - a > 1 }
        $1 == "shown" { ms = $2; w = $7; h = $8; t = -100; next }
        $1 == "client" && (far($5, w) || far($6, h)) { if ($2 - t > 8) n++; w = $5; h = $6; t = $2 }
        END { print ms + 0, n + 0, t + 0 }' "$XDG_RUNTIME_DIR/settling")
    read -r shown changes last <<<"$changes"
    note start "frame $(outer_geometry) client $(client_geometry) state [$(state)]" \
        "shown ${shown}ms changes $changes last ${last}ms"
    # Where the window is shown before its frame is known, the program's one correction, and
    # the window manager's own fit of the client area into the frame it makes (fluxbox does so
    # after the map on a busy machine); one more where the window manager granted less height
    # than the rule's, and the limits narrowed the window for the height it got.
    # A window manager that promises the frame but answers past the program's patience (a busy
    # machine) is one the program shows before its frame, as if it had never answered.
    local late=0
    grep -q 'no frame promised after' "$XDG_RUNTIME_DIR/brivane.log" && late=1
    local allowed=$((wm_told && !late ? 0 : 2)) sw sh
    read -r sw sh < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')
    [ "$(near $(rule_outer 0 0 "$sw" "$sh"))" = yes ] || allowed=$((allowed + 1))
    ((changes <= allowed)) ||
        failed "the client area was shown and changed $changes times, more than $allowed (answer late: $late): $(grep -E '^(shown|client)' "$XDG_RUNTIME_DIR/settling" | tr '\n' ';')"
    echo "$where: frame $(outer_geometry), shown ${shown} ms after launch, $changes corrections once shown$( ((late)) && echo ' (the frame told past the patience)'), laid out for it"
    import -window root "$shots/$manager-$screen-$panel.png" 2>/dev/null

    phase maximize
    click_control CommandAgrandir
    wait_for "MAXIMIZED_HORZ MAXIMIZED_VERT " state || failed "the maximize button did not maximize: $(state)"
    wait_for yes fills "$rx" "$ry" "$rw" "$rh" || failed "maximized, the frame stands at $(outer_geometry), not the room $rx $ry $rw $rh"
    wait_layout --maximized || failed "maximized, the layout shown is not the one for $(client_geometry)"
    note maximized "frame $(outer_geometry) client $(client_geometry) state [$(state)]"
    phase restore
    click_control CommandAgrandir --maximized
    wait_for "" state || failed "the restore button did not restore: $(state)"
    if [ "$wm_restore" = normal ]; then
        wait_for yes by_rule || failed "restored, the frame stands at $(outer_geometry), not $expected"
    else
        wait_for yes within_limits || failed "restored, the frame stands at $(outer_geometry), beyond the limits"
    fi
    wait_layout || failed "restored, the layout shown is not the one for $(client_geometry)"
    note restored "frame $(outer_geometry) client $(client_geometry) state [$(state)]"
    echo "$where: maximized and restored through its own button"

    phase minimize
    before=$(outer_geometry)
    click_control CommandRéduire
    wait_for Iconic iconic || failed "the minimize button did not minimize"
    note minimized "frame $(outer_geometry) client $(client_geometry) state [$(state)] $(iconic)"
    phase activate
    xdotool windowactivate "$win" 2>/dev/null
    wait_for Normal iconic || failed "the window did not come back"
    wait_for "$before" outer_geometry || failed "back from the task bar, the frame stands at $(outer_geometry), not $before"
    wait_layout || failed "back from the task bar, the layout shown is not the one for $(client_geometry)"
    note activated "frame $(outer_geometry) client $(client_geometry) state [$(state)]"
    echo "$where: minimized and back as it was"

    [ "$dragging" = drag ] && drag_beyond_limits
    phase end
    if [ "$ending" != button ]; then
        # Alt+F4, or a task bar's close: the window manager asks the window to close.
        if [ "$ending" = keys ]; then
            xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 2>/dev/null
            ending=Alt+F4
        else
            wmctrl -i -c "$win"
            ending="the task bar's close"
        fi
        for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$app" 2>/dev/null; then
            failed "$ending did not end the program"
            kill "$app"
        fi
        wait "$app"; rc=$?
        ((rc == 0)) || failed "$ending ended the program with code $rc"
        echo "$where: $ending ends it with success"
    else
        click_control CommandFin
        for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$app" 2>/dev/null; then
            failed "the close button did not end the program"
            kill "$app"
        fi
        wait "$app"; rc=$?
        ((rc == 0)) || failed "the close button ended the program with code $rc"
        echo "$where: its close button ends it with success"
    fi
    if [ -n "$measure" ] && [ -n "${BRIVANE_BARE_LABEL:-}" ]; then
        bare_label_shown
    fi
    stop_processes "$watcher" "${docks[@]}"
    # fluxbox lets a TERM wait for the X server, which ends only after it.
    stop_processes "$wm" "$xvfb"
    [ -z "$measure" ] || sed "s/^/$manager $screen $panel: /" "$log" >>"$measure.events"
    rm -f "$log"
    app= watcher= wm= xvfb=
}

# The floor of the first map: a bare Qt window under the same window manager.
bare_label_shown() {
    local log listening launched ready bare
    log=$(mktemp) listening=$(mktemp -u)
    mkfifo "$listening"
    probe watch 'Bare label' 3 3>"$listening" >"$log" &
    local bare_watcher=$!
    read -r -t 30 ready <"$listening"
    rm -f "$listening"
    launched=$(date +%s.%N)
    "$BRIVANE_BARE_LABEL" &
    bare=$!
    for _ in $(seq 50); do grep -q "mapped" "$log" && break; sleep 0.1; done
    sleep 0.5
    note bare "shown $(probe settling "$log" "$launched" | awk '$1 == "shown" {print $2}')ms"
    stop_processes "$bare" "$bare_watcher"
    rm -f "$log"
}

app= watcher= wm= xvfb=
# What the program said, where the test ends in a failure: its window log goes to a file.
said() {
    local rc=$?
    if ((rc != 0)) && [ -s "$XDG_RUNTIME_DIR/brivane.log" ]; then
        echo "the program's log:"
        grep -v '^brivane.window: ' "$XDG_RUNTIME_DIR/brivane.log" | tail -20
        grep '^brivane.window: ' "$XDG_RUNTIME_DIR/brivane.log" | tail -20
    fi
}
trap 'said; kill $app $watcher $wm 2>/dev/null; kill $xvfb 2>/dev/null' EXIT
run "$5" "$6" "$7" "$8"
exit $faults
