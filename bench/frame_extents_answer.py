# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long the window manager on $DISPLAY takes to say which frame it will draw: each try
makes a new unmapped window, asks _NET_REQUEST_FRAME_EXTENTS for it and waits for its
_NET_FRAME_EXTENTS, as the program does at start-up.

  frame_extents_answer.py TRIES
      One line a try, the answer's time in milliseconds ("none" past 2 s); then the median,
      90th and 99th percentile and the maximum of those answered.
"""
import sys
import time

from Xlib import X, display
from Xlib.protocol import event


def tries(count):
    d = display.Display()
    screen = d.screen()
    request = d.intern_atom("_NET_REQUEST_FRAME_EXTENTS")
    extents = d.intern_atom("_NET_FRAME_EXTENTS")
    times = []
    for _ in range(count):
        window = screen.root.create_window(0, 0, 800, 600, 0, screen.root_depth,
                                           event_mask=X.PropertyChangeMask)
        d.sync()
        asked = time.monotonic()
        screen.root.send_event(
            event.ClientMessage(window=window, client_type=request, data=(32, [0] * 5)),
            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        d.flush()
        answered, deadline = None, asked + 2
        while answered is None and time.monotonic() < deadline:
            while d.pending_events():
                e = d.next_event()
                if e.type == X.PropertyNotify and e.atom == extents:
                    answered = time.monotonic()
            time.sleep(0.0005)
        print("none" if answered is None else "%.2f" % (1000 * (answered - asked)))
        sys.stdout.flush()
        if answered is not None:
            times.append(1000 * (answered - asked))
        window.destroy()
        d.sync()
    times.sort()
    if not times:
        print("answered 0 of %d" % count)
        return
    at = lambda q: times[min(len(times) - 1, int(q * len(times)))]
    print("answered %d of %d: median %.2f, 90%% %.2f, 99%% %.2f, max %.2f ms"
          % (len(times), count, at(0.5), at(0.9), at(0.99), times[-1]))


if __name__ == "__main__":
    if len(sys.argv) == 2:
        tries(int(sys.argv[1]))
    else:
        sys.exit(__doc__)
