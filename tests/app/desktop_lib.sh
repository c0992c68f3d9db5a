# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# For the tests that read the running program from outside on a desktop. Source it after
# xvfb_lib.sh; $brivane_layout is the model's own tool (tools/layout), $probe the reader.

probe_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's Python, with its AT-SPI bindings, whatever else is first on the path.
probe() { /usr/bin/python3 "$probe_dir/desktop_probe.py" "$@"; }

# Starts the accessibility bus before the program, so that the program registers on it.
start_accessibility() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "no accessibility bus"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The window manager's frame around the window: as it says it draws it (_NET_FRAME_EXTENTS,
# what the program reads too: Mutter's frame window holds invisible borders to grab beyond
# it), else the ancestor just below the root.
# Prints the frame "X Y W H" and its margins around the client area "LEFT TOP RIGHT BOTTOM".
frame_and_margins() {
    local id=$win parent root x y w h cx cy cw ch l r t b
    read -r l r t b < <(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    if [ -n "$b" ]; then
        read -r cx cy cw ch < <(client_geometry)
        echo "$((cx - l)) $((cy - t)) $((cw + l + r)) $((ch + t + b)) $l $t $r $b"
        return
    fi
    root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    for _ in $(seq 10); do
        parent=$(xwininfo -tree -id "$id" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -z "$parent" ] || [ "$parent" = "$root" ] && break
        id=$parent
    done
    read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}')
    read -r cx cy cw ch < <(client_geometry)
    echo "$x $y $w $h $((cx - x)) $((cy - y)) $((x + w - cx - cw)) $((y + h - cy - ch))"
}

# Where the model puts the controls for the window as X has it now: $1 extra tool options.
model_layout() {
    local x y w h l t r b
    read -r x y w h l t r b < <(frame_and_margins)
    "$brivane_layout" --outer "$x,$y,$w,$h" --frame "$l,$t,$r,$b" "$@" 2>/dev/null | sort
}

shown_layout() { probe layout | grep -v '^window ' | sort; }

# The controls the program shows against those the model computes for its present client
# area, compared as sets of rectangles (names as each side calls them are only for reading),
# each edge within $layout_tolerance pixels (0 unless the test says).
layout_tolerance=0
layout_matches() {
    local model shown rc=0
    model=$(mktemp) shown=$(mktemp)
    model_layout "$@" >"$model"
    shown_layout >"$shown"
    [ -s "$model" ] && probe match "$model" "$shown" "$layout_tolerance" || {
        rc=1
        echo "model:"; cat "$model"
        echo "shown:"; cat "$shown"
    }
    rm -f "$model" "$shown"
    return $rc
}

# Waits up to 5 s for the layout the program shows to be the model's.
wait_layout() {
    for _ in $(seq 25); do layout_matches "$@" >/dev/null && return 0; sleep 0.2; done
    layout_matches "$@"
}

# Pixels of the client area outside every control that are not the window's back colour.
unpainted_pixels() {
    local controls x y w h
    controls=$(mktemp)
    model_layout "$@" >"$controls"
    read -r x y w h < <(client_geometry)
    import -window root -crop "${w}x${h}+${x}+${y}" +repage -depth 8 ppm:- 2>/dev/null |
        probe unpainted "$controls" | cut -d' ' -f1
    rm -f "$controls"
}

# Processor time the program ($app) takes over one second, in clock ticks (1/100 s).
busy_ticks() {
    local a b
    a=$(awk '{print $14 + $15}' "/proc/$app/stat")
    sleep 1
    b=$(awk '{print $14 + $15}' "/proc/$app/stat")
    echo $((b - a))
}

# Resident memory of the program, in kB.
resident_kb() { awk '/^VmRSS/{print $2}' "/proc/$app/status"; }

# Clicks the middle of a control where the model puts it for the window as X has it now:
# NAME as tools/layout calls it, then any tool options.
click_control() {
    local name=$1 x y w h cx cy
    shift
    # The frame and the client are read one after the other: a window manager still moving the
    # window between the two gives a frame the model refuses. It is read again a moment later.
    for _ in $(seq 10); do
        read -r _ cx cy w h < <(model_layout "$@" | awk -v n="$name" '$1 == n')
        [ -n "$cx" ] && break
        sleep 0.1
    done
    [ -n "$cx" ] || fail "no control $name in the model's layout for the frame $(frame_and_margins)"
    read -r x y _ _ < <(client_geometry)
    xdotool mousemove $((x + cx + w / 2)) $((y + cy + h / 2)) click 1
}
