#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a Wayland session (Weston's headless back end, with XWayland): with both a
# Wayland and an X display it runs as an X11 client; the user's QT_QPA_PLATFORM wins; with an X
# display that does not answer, or with only Wayland, it runs on Wayland, and takes the size a
# compositor gives it. Each time: the platform chosen, the window shown, no warnings, and
# exit code 0 when its close button (CommandFin) is pressed, through AT-SPI since a headless
# compositor has no pointer to move; on Wayland, the window gone only once its last frame was
# answered.
set -u
brivane=$1
shots=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
# A private session bus, for AT-SPI.
if [ -z "${BRIVANE_PRIVATE_BUS:-}" ]; then
    BRIVANE_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@" 2>&1 |
        grep -v -e "^dbus-daemon\[" -e "^SpiRegistry daemon"
    exit "${PIPESTATUS[0]}"
fi
source "$here/xvfb_lib.sh"
chmod 700 "$XDG_RUNTIME_DIR"
# A failure says what the compositor and the program said last.
fail() {
    echo "FAIL: $*"
    for log in "$XDG_RUNTIME_DIR"/weston-*.log; do
        [ -e "$log" ] && { echo "--- $(basename "$log")"; tail -8 "$log"; }
    done
    [ -n "${err:-}" ] && [ -e "$err" ] && { echo "--- the program"; said | tail -8; }
    exit 1
}

westons=()
app=
trap 'kill ${westons[*]} $app 2>/dev/null; wait ${westons[*]} 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Starts a headless Weston on a 1600 x 1200 output, listening on the socket named $1, with
# the options given; waits for its socket (and its X server, if asked for).
start_weston() {
    local name=$1 log=$XDG_RUNTIME_DIR/weston-$1.log
    shift
    weston --backend=headless-backend.so --socket="$name" --width=1600 --height=1200 \
        --idle-time=0 --use-pixman --debug "$@" >"$log" 2>&1 &
    westons+=($!)
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$name" ] && { [[ " $* " != *" --xwayland "* ]] ||
            grep -q "xserver listening on display" "$log"; } && return
        sleep 0.1
    done
    fail "weston $* did not start: $(tail -5 "$log")"
}

# The accessibility bus is started before any program looks for it.
for _ in $(seq 50); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.2
done

socket=brivane-desktop
start_weston $socket --xwayland
xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$XDG_RUNTIME_DIR/weston-$socket.log")

# Starts the program with the environment given; its standard error, with Wayland's protocol
# log, in $err.
start() {
    err=$XDG_RUNTIME_DIR/brivane-$1.err
    shift
    # Under the sanitizers, leaks are told apart by their whole stack: what Qt's Wayland plugin
    # and Mesa keep to the end is listed by library in the suppressions, which the quick
    # unwinder, stopping in them, cannot see.
    local lsan=${LSAN_OPTIONS:-}
    [ -n "${ASAN_OPTIONS:-}" ] && lsan+=${lsan:+:}fast_unwind_on_malloc=0
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$socket "$@" WAYLAND_DEBUG=client \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LSAN_OPTIONS="$lsan" "$brivane" 2>"$err" &
    app=$!
}
# What the program said itself, without the protocol log.
said() { grep -v -E '^\[ *[0-9]+\.[0-9]+\]' "$err"; }
x11_window() { DISPLAY=$xdisplay xdotool search --name '^Brivane \(1\)$' 2>/dev/null | tail -1; }
# libwayland's log names an object interface@id up to 1.22 (Debian 12), interface#id from 1.23
# (Debian 13): every pattern below takes both.
# The Wayland window: a toplevel with the program's title and app id, that was given a buffer.
wayland_window_shown() {
    grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Brivane (1)")' "$err" &&
        grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("org.brivane.brivane")' "$err" &&
        grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$err"
}
# The size the window last gave its frame: width height.
window_geometry() {
    local size='\([0-9]*\), \([0-9]*\)'
    sed -n "s/.*xdg_surface[@#][0-9]*\.set_window_geometry(-\?[0-9]*, -\?[0-9]*, $size).*/\1 \2/p" "$err" |
        tail -1
}
# Each surface destroyed had its last frame answered first, or waited half a second for an
# answer the compositor does not give (Weston's kiosk shell leaves some frames unanswered): Qt 6.4
# destroys a frame callback still awaited as it hides a window, racing its frame thread over it
# (an abort in libwayland).
last_frame_answered() {
    awk '
        { t = substr($0, 2, index($0, "]") - 2) + 0 }
        / -> wl_surface[@#][0-9]+\.frame\(new id wl_callback[@#][0-9]+\)/ {
            match($0, /wl_surface[@#][0-9]+/); s = substr($0, RSTART, RLENGTH)
            match($0, /wl_callback[@#][0-9]+\)/); awaited[s] = substr($0, RSTART, RLENGTH - 1)
            since[s] = t
        }
        /\] wl_callback[@#][0-9]+\.done\(/ {
            match($0, /wl_callback[@#][0-9]+/); c = substr($0, RSTART, RLENGTH)
            for (s in awaited) if (awaited[s] == c) delete awaited[s]
        }
        / -> wl_surface[@#][0-9]+\.destroy\(\)/ {
            match($0, /wl_surface[@#][0-9]+/); s = substr($0, RSTART, RLENGTH)
            if (s in awaited && t - since[s] < 500) gone = 1
            delete awaited[s]
        }
        END { exit gone }' "$err"
}
close_and_expect_success() {
    local rc
    # On a loaded machine the accessibility bus may answer late; the client gives up at once.
    local try
    for try in 1 2 3; do
        /usr/bin/python3 "$here/atspi_press.py" Brivane Quitter 20 2>/dev/null && break
        [ $try -lt 3 ] || fail "$1: could not press Quitter"
        sleep 1
    done
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app" 2>/dev/null && fail "$1: Quitter did not end the program"
    wait "$app"; rc=$?
    [ $rc -eq 0 ] || fail "$1: Quitter ended the program with code $rc"
    grep -q 'xdg_toplevel[@#]' "$err" && ! last_frame_answered &&
        fail "$1: the window went with a frame still awaited"
    [ "${2:-}" = warned ] && return
    [ -z "$(said)" ] || fail "$1: the program warned: $(said | sort | uniq -c | head -5)"
}

# XWayland there: an X11 client, on the X server, with the desktop entry's window class.
start xwayland DISPLAY="$xdisplay"
for _ in $(seq 100); do win=$(x11_window); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || fail "with XWayland: no X11 window"
for _ in $(seq 50); do
    DISPLAY=$xdisplay xwininfo -id "$win" | grep -q IsViewable && break; sleep 0.1
done
DISPLAY=$xdisplay xwininfo -id "$win" | grep -q IsViewable || fail "with XWayland: not shown"
class=$(DISPLAY=$xdisplay xprop -id "$win" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "brivane", "Brivane"' ] || fail "with XWayland: $class"
grep -q 'xdg_wm_base' "$err" && fail "with XWayland: it talked Wayland too"
close_and_expect_success "with XWayland"

# The user's choice wins: Wayland, although an X server is there.
start chosen DISPLAY="$xdisplay" QT_QPA_PLATFORM=wayland
for _ in $(seq 100); do wayland_window_shown && break; sleep 0.1; done
wayland_window_shown || fail "QT_QPA_PLATFORM=wayland: no Wayland window"
[ -z "$(x11_window)" ] || fail "QT_QPA_PLATFORM=wayland: an X11 window"
close_and_expect_success "QT_QPA_PLATFORM=wayland"

# An X server that does not answer: Wayland all the same, after one word from Qt.
start fallback DISPLAY=:65000
for _ in $(seq 100); do wayland_window_shown && break; sleep 0.1; done
wayland_window_shown || fail "X server gone: no Wayland window"
close_and_expect_success "X server gone" warned
[ "$(said | wc -l)" -le 3 ] || fail "X server gone: $(said | sort | uniq -c | head -5)"

# Wayland alone: a Wayland client, shown at the size the compositor lets it have.
start wayland
for _ in $(seq 100); do wayland_window_shown && break; sleep 0.1; done
wayland_window_shown || fail "Wayland alone: no Wayland window"
sleep 0.5
# The frame Qt draws, title bar included, is what the layout sizes: it fits the 1600 x 1200
# screen as on X11.
read -r fw fh < <(window_geometry)
[ -n "$fw" ] && [ "$fw" -le 1600 ] && [ "$fh" -le 1200 ] && [ "$fw" -ge 1500 ] ||
    fail "Wayland alone: the window is ${fw:-?} x ${fh:-?}"
(cd "$shots" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter >/dev/null 2>&1 &&
    for f in wayland-screenshot-*.png; do [ -e "$f" ] && mv "$f" weston-wayland.png; done)
close_and_expect_success "Wayland alone"

# A compositor that gives the window its size (Weston's kiosk shell fills the output): the
# window takes it and lays itself out for it, without a fight over the size.
socket=brivane-kiosk
start_weston $socket --shell=kiosk-shell.so
start kiosk
for _ in $(seq 100); do
    wayland_window_shown && [ "$(window_geometry)" = "1600 1200" ] && break
    sleep 0.1
done
[ "$(window_geometry)" = "1600 1200" ] || fail "kiosk: the window is $(window_geometry), not 1600 x 1200"
# It settles, then draws no more: a fight over the size would go on drawing. How many frames it
# takes to settle, and when the last comes, depend on how the configure events fall, which a
# loaded machine shifts; so it is given up to 5 s to be quiet for a whole second.
frames() { grep -c 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$err"; }
settled=$(frames) quiet=
for _ in $(seq 5); do
    sleep 1
    [ "$(frames)" -eq "$settled" ] && quiet=1 && break
    settled=$(frames)
done
[ -n "$quiet" ] || fail "kiosk: still drawing 5 s after taking its size ($(frames) frames)"
[ "$settled" -le 6 ] || fail "kiosk: $settled frames drawn to settle"
close_and_expect_success "kiosk"
echo "1 passed, 0 failed"
