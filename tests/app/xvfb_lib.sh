# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that run the program on a real X server (Xvfb), and by the start-up
# benchmark (bench/startup.sh). Source it.

fail() { echo "FAIL: $*"; exit 1; }

# Ends the processes given and waits for them, 5 s at most before it kills them: a window
# manager stopping with its X server may wait for it for ever.
stop_processes() {
    local pid alive
    kill "$@" 2>/dev/null
    for _ in $(seq 50); do
        alive=0
        for pid; do kill -0 "$pid" 2>/dev/null && alive=1; done
        ((alive)) || break
        sleep 0.1
    done
    ((alive)) && kill -KILL "$@" 2>/dev/null
    wait "$@" 2>/dev/null
    return 0
}

# Runs the calling script again inside a session bus of its own, as a desktop session always
# has one: the program joins it (and the accessibility bus it carries) as on a pupil's desktop,
# whatever bus, or none, the machine running the test has.
in_own_session() {
    if [ -z "${BRIVANE_OWN_SESSION:-}" ]; then
        BRIVANE_OWN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
    fi
}

# Qt wants a private runtime folder; a test gets its own.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

# Starts Xvfb with a screen of WxH pixels (1600 x 1200 unless told) on a display it picks
# itself, and exports DISPLAY; its id in $xvfb.
start_xvfb() {
    local number screen=${1:-1600x1200}
    number=$(mktemp)
    # -noreset: what a test writes on the root window stays there once its client has gone.
    Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp -noreset >"$number" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$number" ] && break; sleep 0.1; done
    [ -s "$number" ] || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$number")
    rm -f "$number"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
    fail "Xvfb did not answer on $DISPLAY"
}

# Starts Xephyr, an X server in a window of the present one, with a WIDTHxHEIGHT screen whose
# resolution can be changed (-resizeable), up to that size; exports DISPLAY for it. The display
# it runs in is $host_display, its process $xephyr.
start_xephyr() {
    local number
    number=$(mktemp)
    host_display=$DISPLAY
    Xephyr -resizeable -screen "$1" -displayfd 3 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
    xephyr=$!
    for _ in $(seq 50); do [ -s "$number" ] && break; sleep 0.1; done
    [ -s "$number" ] || fail "Xephyr did not start"
    export DISPLAY=:$(head -1 "$number")
    rm -f "$number"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "Xephyr did not answer on $DISPLAY"
}

# Changes the resolution of the screen to WIDTH HEIGHT through RandR, as a projector plugged
# in and mirrored, or a new resolution chosen, does; waits until the screen has that size.
# (Resizing Xephyr's window would change its screen too, but it tells of the new size before
# its RandR monitor has it, and Qt reads the monitor.)
change_screen() {
    local mode=${1}x${2}_brivane
    # Any timings will do: Xephyr shows no picture at any rate.
    xrandr --newmode "$mode" 60 "$1" $(($1 + 8)) $(($1 + 16)) $(($1 + 24)) \
        "$2" $(($2 + 1)) $(($2 + 2)) $(($2 + 3)) 2>/dev/null
    xrandr --addmode default "$mode" 2>/dev/null
    xrandr --output default --mode "$mode" 2>/dev/null || fail "the screen could not be set to $1 x $2"
    wait_for "$1x$2" sh -c "xdpyinfo | sed -n 's/^ *dimensions: *\\([0-9x]*\\) pixels.*/\\1/p'" ||
        fail "the screen did not become $1 x $2"
}

# Starts a window manager, the command given, as $wm; returns once it can manage windows. One
# that never announces itself fails the test at once: a storm without one would only time out.
start_window_manager() {
    local log
    # Its check window's id, not just any answer: before it runs, xprop answers "no such atom
    # on any window".
    announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id #"; }
    log=$(mktemp)
    "$@" >"$log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        announced && break
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.1
    done
    if ! announced; then
        cat "$log"
        fail "the window manager '$*' did not start on $DISPLAY"
    fi
    rm -f "$log"
    # The window manager announces itself before it is ready to manage windows.
    sleep 1
}

# Waits until the exercise's window exists; its id in $win.
wait_window() {
    for _ in $(seq 100); do
        win=$(xdotool search --name '^Brivane \(1\)$' 2>/dev/null | tail -1)
        [ -n "$win" ] && xwininfo -id "$win" 2>/dev/null | grep -q IsViewable && return
        sleep 0.1
    done
    fail "no window named 'Brivane (1)'"
}

# The client area: x y width height, on the screen.
client_geometry() {
    local info
    info=$(xwininfo -id "$win")
    echo "$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')" \
        "$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')" \
        "$(echo "$info" | sed -n 's/^ *Width: *//p')" \
        "$(echo "$info" | sed -n 's/^ *Height: *//p')"
}

# The outer frame, title bar included: x y width height.
outer_geometry() {
    local x y w h l r t b
    read -r x y w h < <(client_geometry)
    read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *//p' | tr -d ',')
    : "${l:=0}" "${r:=0}" "${t:=0}" "${b:=0}"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Waits up to 5 s for a command's output to become the expected text.
wait_for() {
    local expected=$1; shift
    for _ in $(seq 50); do [ "$("$@")" = "$expected" ] && return 0; sleep 0.1; done
    return 1
}

# Clicks a window button: its centre, from the client area's right edge, in pixels. On a
# 1600 x 1200 screen the buttons are 24 pixels wide: close 13 from the edge, maximize 38,
# minimize 62.
click_from_right() {
    local x y w h
    read -r x y w h < <(client_geometry)
    xdotool mousemove $((x + w - $1)) $((y + 13)) click 1
}

# Clicks the close button and expects the program ($app) to end, with success.
close_and_expect_success() {
    local rc
    click_from_right 13
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "the close button did not end the program"
    wait "$app"; rc=$?
    [ $rc -eq 0 ] || fail "the close button ended the program with code $rc"
}

# Starts a private session bus with the accessibility bus on it, as a desktop has them for a
# screen reader, and exports DBUS_SESSION_BUS_ADDRESS. Their ids in $session_bus and $a11y_bus;
# stop_accessibility_bus ends both.
start_accessibility_bus() {
    local pidfile=$XDG_RUNTIME_DIR/session-bus.pid
    DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 \
        --print-pid=3 3>"$pidfile" 2>/dev/null) || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS
    session_bus=$(cat "$pidfile")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    a11y_bus=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "the accessibility bus did not start"
}

stop_accessibility_bus() {
    [ -n "${a11y_bus:-}" ] && kill "$a11y_bus" 2>/dev/null
    [ -n "${session_bus:-}" ] && kill "$session_bus" 2>/dev/null
    return 0
}
