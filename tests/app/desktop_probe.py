# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the running program shows, read from outside it.

  desktop_probe.py layout
      Through AT-SPI: each control the window shows, one line "NAME LEFT TOP WIDTH HEIGHT" in
      client-area pixels, from the accessible extents of the window's direct children; the
      window itself first, as "window LEFT TOP WIDTH HEIGHT" on the screen.
  desktop_probe.py match MODEL SHOWN TOLERANCE
      Whether the controls of two such lists stand at the same rectangles, each number within
      TOLERANCE pixels, whatever each side names them; exit status 1 if not.
  desktop_probe.py placements TITLE SECONDS READY_FD
      Through X itself, started before the program: how the window of that title is placed,
      one line per event from its creation on, "mapped WIDTH HEIGHT" and "resized WIDTH
      HEIGHT" for its client area (a move alone is not written), until SECONDS after it was
      first mapped. It writes "listening" to the file descriptor READY_FD, and closes it, once
      it hears of every new window: start the program after reading that line. A window it
      finds mapped when it first looks at it counts as mapped then; a map with no unmap before
      it is that same one.
  desktop_probe.py watch TITLE READY_FD
      Through X itself, started before the program, until ended: every event that places the
      window of that title and the window manager's frame around it (the window's ancestor
      just below the root, the window itself while it has none), one line each, from its
      creation on, the time first (seconds since the epoch):
        TIME created ID X Y WIDTH HEIGHT W H   a window of that title (again, if made anew),
                                               its frame's place and size, its own size
        TIME mapped|unmapped client|frame      (a client's map: its own size then, W H, too)
        TIME reparented ID X Y WIDTH HEIGHT    into a frame (or back onto the root): its own
        TIME configure client|frame X Y WIDTH HEIGHT [synthetic]   on the screen
        TIME state|extents|wm_state VALUE...   _NET_WM_STATE, _NET_FRAME_EXTENTS, WM_STATE
        TIME phase NAME                        the root's _BRIVANE_PHASE, which a test sets
      "listening" goes to READY_FD as for placements.
  desktop_probe.py settling LOG LAUNCHED
      From such a log, up to its first phase: when the window was first shown (client and
      frame mapped), counted from LAUNCHED (seconds since the epoch), and every configure of
      the frame once shown, with its time from then; one line each, "shown MS X Y WIDTH
      HEIGHT [W H]" first (the frame as it was shown, the client's size), then "frame MS X Y
      WIDTH HEIGHT"; and every real configure of the client once shown, "client MS X Y W H"
      (a window manager's synthetic ones left out).
  desktop_probe.py unpainted CONTROLS < CLIENT.ppm
      Counts the pixels of the client area (a binary PPM of it) that lie outside every
      control of CONTROLS (lines as above) and are not the window's back colour.
"""
import sys
import time

CREAM = (255, 251, 240)


def layout():
    import pyatspi

    deadline = time.time() + 10
    while True:
        apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Brivane"]
        windows = [w for a in apps for w in a if w is not None]
        if windows or time.time() > deadline:
            break
        time.sleep(0.2)
    if not windows:
        sys.exit("no accessible window of Brivane on the bus")
    window = windows[-1]
    outer = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("window", outer.x, outer.y, outer.width, outer.height)
    sys.stdout.flush()
    for child in window:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        e = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        name = (child.name or child.getRoleName()).replace(" ", "_")
        print(name, e.x - outer.x, e.y - outer.y, e.width, e.height)


def placements(title, seconds, ready_fd):
    import os

    from Xlib import X, display

    d = display.Display()
    # A window gone before it was looked at is no news.
    d.set_error_handler(lambda *args: None)
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    os.write(ready_fd, b"listening\n")
    os.close(ready_fd)
    size, mapped_at, deadline = {}, None, time.time() + 30
    watched, mapped = {}, set()

    def was_mapped(window):
        nonlocal mapped_at
        if mapped_at is None:
            mapped_at = time.time()
        mapped.add(window.id)
        print("mapped", *size[window.id])
        sys.stdout.flush()

    def named(window):
        try:
            return window.get_wm_name() == title
        except Exception:
            return False

    while time.time() < (mapped_at + seconds if mapped_at else deadline):
        if not d.pending_events():
            time.sleep(0.005)
            continue
        e = d.next_event()
        if e.type == X.CreateNotify and e.parent == root:
            # Selected at once: the program sizes its window before it maps it. The server is
            # held meanwhile, so that what is read is the window as it stood when selected:
            # every later change comes as an event.
            d.grab_server()
            e.window.change_attributes(event_mask=X.StructureNotifyMask)
            watched[e.window.id] = e.window
            try:
                g = e.window.get_geometry()
                size[e.window.id] = (g.width, g.height)
                # Mapped before it was selected (a watcher kept waiting on a busy machine), its
                # map is seen here.
                if e.window.get_attributes().map_state != X.IsUnmapped and named(e.window):
                    was_mapped(e.window)
            except Exception:
                size[e.window.id] = (e.width, e.height)
            d.ungrab_server()
            d.flush()
        elif e.type == X.ConfigureNotify and e.window.id in watched:
            if (e.width, e.height) != size[e.window.id]:
                size[e.window.id] = (e.width, e.height)
                if mapped_at and named(e.window):
                    print("resized", e.width, e.height)
                    sys.stdout.flush()
        elif e.type == X.UnmapNotify and e.window.id in watched:
            mapped.discard(e.window.id)
        elif e.type == X.MapNotify and e.window.id in watched and e.window.id not in mapped:
            if named(e.window):
                was_mapped(e.window)


def watch(title, ready_fd):
    import os

    from Xlib import X, Xatom, display, error

    d = display.Display()
    d.set_error_handler(lambda *args: None)
    root = d.screen().root
    atom = d.intern_atom
    phase, net_state = atom("_BRIVANE_PHASE"), atom("_NET_WM_STATE")
    extents, wm_state = atom("_NET_FRAME_EXTENTS"), atom("WM_STATE")
    names = {atom("WM_NAME"), atom("_NET_WM_NAME")}
    root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
    d.sync()
    os.write(ready_fd, b"listening\n")
    os.close(ready_fd)
    top_level, client, frame = set(), None, None

    def say(*words):
        print("%.4f" % time.time(), *words)
        sys.stdout.flush()

    def frame_of(window):
        # The ancestor just below the root: a window manager may wrap the client twice.
        while True:
            tree = window.query_tree()
            if tree.parent.id == root.id:
                return window
            window = tree.parent

    def on_screen(window):
        g = window.get_geometry()
        at = root.translate_coords(window, 0, 0)
        return (at.x, at.y, g.width, g.height)

    def adopt(window):
        nonlocal client, frame
        try:
            if window.get_wm_name() != title or (client and window.id == client.id):
                return
            client = window
            frame = frame_of(window)
            own = window.get_geometry()
            say("created", hex(window.id), *on_screen(frame), own.width, own.height)
            if window.get_attributes().map_state != X.IsUnmapped:
                # Read again: it may have been resized since, and this is the size now shown.
                own = window.get_geometry()
                say("mapped client", own.width, own.height)
        except Exception:
            pass

    def atoms(window, prop):
        value = window.get_full_property(prop, X.AnyPropertyType)
        return list(value.value) if value else []

    def on(e):
        nonlocal client, frame
        if e.type == X.CreateNotify and e.parent == root:
            # Held while it is selected and read, as for placements.
            d.grab_server()
            e.window.change_attributes(event_mask=X.StructureNotifyMask | X.PropertyChangeMask)
            top_level.add(e.window.id)
            adopt(e.window)
            d.ungrab_server()
            d.flush()
        elif e.type == X.PropertyNotify and e.window == root and e.atom == phase:
            value = root.get_full_property(phase, Xatom.STRING)
            say("phase", value.value.decode() if value else "")
        elif (e.type == X.PropertyNotify and e.atom in names and e.window != root
              and (client is None or e.window.id != client.id)):
            adopt(e.window)
        elif client is None:
            return
        elif e.type == X.PropertyNotify and e.window.id == client.id:
            if e.atom == net_state:
                say("state", *sorted(d.get_atom_name(a).replace("_NET_WM_STATE_", "")
                                     for a in atoms(client, net_state)))
            elif e.atom == extents:
                say("extents", *atoms(client, extents))
            elif e.atom == wm_state:
                state = atoms(client, wm_state)[:1]
                say("wm_state", {0: "Withdrawn", 1: "Normal", 3: "Iconic"}.get(
                    state[0] if state else 0, state))
        elif e.type == X.ReparentNotify and e.window.id == client.id and e.event.id == client.id:
            frame = frame_of(client)
            say("reparented", hex(frame.id), *on_screen(frame))
        elif e.type == X.ReparentNotify and e.event == root:
            (top_level.add if e.parent == root else top_level.discard)(e.window.id)
        elif e.type == X.ConfigureNotify:
            # A top-level window's comes twice: from the root and from the window itself.
            from_root = e.event == root
            if e.window.id == client.id and not from_root:
                rect = (e.x, e.y, e.width, e.height) if e.send_event else on_screen(client)
                say("configure client", *rect, *(["synthetic"] if e.send_event else []))
            if frame is not None and e.window.id == frame.id and from_root:
                say("configure frame", e.x, e.y, e.width, e.height,
                    *(["synthetic"] if e.send_event else []))
        elif e.type in (X.MapNotify, X.UnmapNotify):
            what = "mapped" if e.type == X.MapNotify else "unmapped"
            if e.window.id == client.id and e.event.id == client.id:
                # A map tells no size: the client's, read as the watcher hears of the map, is
                # what was shown, whatever configures of it the watcher missed before.
                size = client.get_geometry() if e.type == X.MapNotify else None
                say(what, "client", *([size.width, size.height] if size else []))
            elif frame is not None and e.window.id == frame.id != client.id and e.event == root:
                say(what, "frame")

    while True:
        e = d.next_event()
        try:
            on(e)
        except error.BadWindow:
            pass  # gone before it was read: its destruction follows


def settling(log, launched):
    events = []
    with open(log) as f:
        for line in f:
            words = line.split()
            if len(words) < 2:
                continue
            if words[1] == "phase":
                break
            events.append((float(words[0]), words[1:]))
    shown, client_mapped, frame_mapped, framed = None, False, False, False
    client, rect, size = None, [], []
    for t, words in events:
        # A window manager's synthetic configure tells the client where it stands, from what the
        # window manager last knew, perhaps a size already gone: only a real one changes it.
        if words[:2] == ["configure", "client"] and "synthetic" in words:
            continue
        if words[0] == "created":
            client_mapped = frame_mapped = framed = False
            # Its own size as the watcher first read it: a resize before the watcher heard of
            # it is in there, and no configure it hears will tell of it.
            client, rect, size = words[1], words[2:6], words[6:8]
        elif words[0] == "reparented":
            framed, frame_mapped, rect = words[1] != client, False, words[2:6]
        elif words[:2] == ["configure", "frame"] and shown is None:
            rect = words[2:6]
        elif words[:2] == ["configure", "client"] and shown is None:
            size = words[4:6]
        elif words[:2] == ["mapped", "client"]:
            client_mapped = True
            size = words[2:4] or size
        elif words == ["mapped", "frame"]:
            frame_mapped = True
        elif words == ["unmapped", "client"]:
            client_mapped = False
        if shown is None and client_mapped and (frame_mapped or not framed):
            shown = t
            print("shown %.0f" % (1000 * (t - launched)), *rect, *size)
        elif shown is not None and words[:2] == ["configure", "frame"]:
            print("frame %.0f" % (1000 * (t - shown)), *words[2:])
        elif shown is not None and words[:2] == ["configure", "client"]:
            print("client %.0f" % (1000 * (t - shown)), *words[2:6])
    if shown is None:
        sys.exit("the window was not shown")


def rectangles(path):
    with open(path) as f:
        return [tuple(map(int, line.split()[1:5])) for line in f
                if len(line.split()) == 5 and line.split()[0] != "window"]


def match(model_file, shown_file, tolerance):
    left = rectangles(shown_file)
    for rect in rectangles(model_file):
        near = [r for r in left if all(abs(a - b) <= tolerance for a, b in zip(rect, r))]
        if not near:
            sys.exit(1)
        left.remove(min(near, key=lambda r: sum(abs(a - b) for a, b in zip(rect, r))))
    sys.exit(1 if left else 0)


def unpainted(controls_file):
    rects = []
    with open(controls_file) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 5 and parts[0] != "window":
                x, y, w, h = map(int, parts[1:])
                rects.append((x, y, x + w, y + h))
    data = sys.stdin.buffer.read()
    # P6 header: magic, width, height, maximum, then one byte per channel.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    at += 1
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:]
    cream = bytes(CREAM)
    bad, first = 0, None
    for y in range(height):
        covered = sorted((l, r) for (l, t, r, b) in rects if t <= y < b)
        segments, x = [], 0
        for l, r in covered:
            if l > x:
                segments.append((x, min(l, width)))
            x = max(x, r)
        if x < width:
            segments.append((x, width))
        row = y * width * 3
        for s, e in segments:
            if s >= e:
                continue
            part = pixels[row + 3 * s:row + 3 * e]
            if part == cream * (e - s):
                continue
            for k in range(e - s):
                if part[3 * k:3 * k + 3] != cream:
                    bad += 1
                    if first is None:
                        first = (s + k, y, tuple(part[3 * k:3 * k + 3]))
    print(bad, "unpainted" if first is None else "unpainted, first at %d,%d: %s" % first)


if __name__ == "__main__":
    if sys.argv[1:2] == ["layout"]:
        layout()
    elif sys.argv[1:2] == ["match"] and len(sys.argv) == 5:
        match(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif sys.argv[1:2] == ["placements"] and len(sys.argv) == 5:
        placements(sys.argv[2], float(sys.argv[3]), int(sys.argv[4]))
    elif sys.argv[1:2] == ["watch"] and len(sys.argv) == 4:
        from Xlib import error

        try:
            watch(sys.argv[2], int(sys.argv[3]))
        except error.ConnectionClosedError:
            pass  # the X server ended first: the log is whole all the same
    elif sys.argv[1:2] == ["settling"] and len(sys.argv) == 4:
        settling(sys.argv[2], float(sys.argv[3]))
    elif sys.argv[1:2] == ["unpainted"] and len(sys.argv) == 3:
        unpainted(sys.argv[2])
    else:
        sys.exit(__doc__)
