# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window managers of schools' desktops, each as Debian packages it with its defaults, and
# what differs between them for the tests. Source it after xvfb_lib.sh;
#   window_manager NAME PANEL
# sets, for PANEL "with" or "without" the desktop's panel:
#   wm_command    the command that starts it on $DISPLAY, an array
#   wm_panels     the docks the desktop puts beside it ("EDGE THICKNESS" each), an array;
#                 icewm and fluxbox draw their own bar instead, turned off "without" (but
#                 fluxbox's strip stays)
#   wm_told       1 where it tells the window's frame before mapping it (answers
#                 _NET_REQUEST_FRAME_EXTENTS): the frame then has one geometry once shown;
#                 0 where it frames the window only as it maps it: one correction at most
#   wm_closes     how, beyond the program's own button, it lets the pupil close the window
#                 that has no close function in its Motif hints: "keys" (Alt+F4) and
#                 "taskbar" (_NET_CLOSE_WINDOW, a task bar's close); KWin refuses both, and
#                 the Metacity family (Mutter, Muffin, Marco) Alt+F4
#   wm_restore    "normal" where a restore gives the window its normal size back, "own" where
#                 the window manager chooses one (Mutter and Muffin: 80 % of the work area for
#                 a window nearly as large as it), which the limits must hold
#   wm_resize     the key and mouse button that resize the window from anywhere in it
window_manager() {
    local name=$1 panel=$2 config
    wm_panels=() wm_told=1 wm_closes="keys taskbar" wm_restore=normal wm_resize=(Alt_L 3)
    case $name in
    openbox) wm_command=(openbox) ;;                          # LXDE's: a bottom panel
    xfwm4) wm_command=(xfwm4) ;;                              # Xfce's
    kwin) wm_command=(kwin_x11) wm_told=0 wm_closes= wm_resize=(Super_L 3) ;; # KDE Plasma's
    mutter-wayland) # GNOME's default session: the program through XWayland
        # xdotool's Super and middle button, sent through XWayland, did not resize the frame.
        wm_command=(start_gnome_wayland) wm_closes=taskbar wm_restore=own wm_resize=()
        wm_no_drag="xdotool's Super and middle button through XWayland do not reach Mutter's own drag" ;;
    mutter) # GNOME's, its top bar
        wm_command=(mutter --x11 --replace) wm_closes=taskbar wm_restore=own wm_resize=(Super_L 2) ;;
    muffin) # Cinnamon's
        wm_command=(muffin --replace) wm_closes=taskbar wm_restore=own ;;
    marco) # MATE's, a panel at top and bottom
        wm_command=(marco --replace) wm_closes=taskbar ;;
    icewm)
        config=$(mktemp -d)
        [ "$panel" = with ] || echo "ShowTaskBar=0" >"$config/preferences"
        # Binds no Alt+F4.
        wm_command=(env ICEWM_PRIVCFG="$config" icewm) wm_closes=taskbar
        ;;
    fluxbox)
        # Its tool bar keeps its strip of the work area even told to hide (1.3.5): both ways
        # run with it.
        config=$(mktemp)
        [ "$panel" = with ] || echo "session.screen0.toolbar.visible: false" >"$config"
        wm_command=(fluxbox -rc "$config") wm_told=0
        ;;
    *) fail "no window manager '$name' in the table" ;;
    esac
    if [ "$panel" = with ]; then
        case $name in
        openbox | xfwm4) wm_panels=("bottom 26") ;;
        kwin) wm_panels=("bottom 44") ;;
        muffin) wm_panels=("bottom 40") ;;
        mutter | mutter-wayland) wm_panels=("top 32") ;;
        marco) wm_panels=("top 24" "bottom 24") ;;
        esac
    fi
}

# GNOME's Wayland session, headless, on a virtual monitor of WxH: Mutter starts XWayland for
# the first X client; exports the X display it offers, as the session does, and the Wayland
# one. Mutter's id in $xvfb and $wm, whichever the caller ends.
start_gnome_wayland() {
    local log=$XDG_RUNTIME_DIR/mutter.log
    unset DISPLAY
    export WAYLAND_DISPLAY=brivane-$$ XDG_SESSION_TYPE=wayland
    mutter --wayland --headless --virtual-monitor "$1" --wayland-display "$WAYLAND_DISPLAY" >"$log" 2>&1 &
    xvfb=$! wm=$!
    for _ in $(seq 100); do grep -q "Using public X11 display" "$log" && break; sleep 0.1; done
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log")
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
    export DISPLAY XAUTHORITY
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id #" && return; sleep 0.1; done
    cat "$log"
    fail "GNOME's Wayland session did not offer an X display"
}
