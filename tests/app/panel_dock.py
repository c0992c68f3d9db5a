# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop's panel, as far as a window manager cares: a dock window along one edge of the
screen that keeps windows off its strip (_NET_WM_STRUT_PARTIAL), as GNOME's top bar, KDE's or
Cinnamon's bottom panel and MATE's two do.

  panel_dock.py EDGE THICKNESS READY_FD
      EDGE top or bottom, THICKNESS in pixels. Writes "docked" to READY_FD, and closes it, once
      the window manager has mapped the panel and the root's _NET_WORKAREA leaves its strip
      out (or after 5 s, for a window manager that has no work area); stays until ended.
"""
import os
import sys
import time

from Xlib import X, Xatom, display


def dock(edge, thickness, ready_fd):
    d = display.Display()
    screen = d.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    y = 0 if edge == "top" else height - thickness
    panel = screen.root.create_window(0, y, width, thickness, 0, screen.root_depth,
                                      background_pixel=screen.black_pixel,
                                      event_mask=X.StructureNotifyMask)
    atom = d.intern_atom
    panel.set_wm_name("Panel (%s)" % edge)
    panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # Left, right, top, bottom, then each strip's extent along its edge.
    strut = [0, 0, thickness, 0] if edge == "top" else [0, 0, 0, thickness]
    span = [0, 0, 0, 0, 0, width - 1, 0, 0] if edge == "top" else [0, 0, 0, 0, 0, 0, 0, width - 1]
    panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32, strut + span)
    panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, strut)
    panel.map()
    d.sync()
    workarea, deadline = atom("_NET_WORKAREA"), time.time() + 5
    while time.time() < deadline:
        area = screen.root.get_full_property(workarea, Xatom.CARDINAL)
        mapped = panel.get_attributes().map_state == X.IsViewable
        if mapped and area:
            top, bottom = area.value[1], area.value[1] + area.value[3]
            if (top >= thickness) if edge == "top" else (bottom <= height - thickness):
                break
        time.sleep(0.02)
    os.write(ready_fd, b"docked\n")
    os.close(ready_fd)
    while True:
        d.next_event()


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] in ("top", "bottom"):
        from Xlib import error

        try:
            dock(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
        except error.ConnectionClosedError:
            pass  # the desktop's X server ended
    else:
        sys.exit(__doc__)
