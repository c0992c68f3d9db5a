# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""One run for bench/settle.sh: start a program, wait until its window has its final pixels,
maximize it through the window manager, wait again; print the two times in milliseconds.

  settle_once.py TITLE PROGRAM [ARG...]

The pixels are final at the last flush Qt's widget painting log reports before the window has
been quiet for QUIET seconds: the program runs with that log on, each line stamped with the
monotonic clock this script reads too.
"""
import os
import subprocess
import sys
import tempfile
import time

QUIET = 1.0


def flushes(path):
    with open(path, errors="replace") as f:
        for line in f:
            words = line.split()
            if len(words) >= 2 and words[1] == "Flushing":
                yield float(words[0])


def settled(path, since, limit=15):
    """The last flush after `since`, once none has come for QUIET seconds."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        times = [t for t in flushes(path) if t >= since]
        if times and time.monotonic() - times[-1] > QUIET:
            return times[-1]
        time.sleep(0.05)
    sys.exit("no settled flush")


def main():
    title, program = sys.argv[1], sys.argv[2:]
    env = dict(os.environ, QT_LOGGING_RULES="qt.widgets.painting=true",
               QT_MESSAGE_PATTERN="%{time boot} %{message}", QT_ACCESSIBILITY="0")
    with tempfile.NamedTemporaryFile("w+", suffix=".log") as log:
        start = time.monotonic()
        app = subprocess.Popen(program, stdout=log, stderr=log, env=env)
        try:
            shown = settled(log.name, start)
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                                    capture_output=True, text=True, timeout=10).stdout.split()[0]
            asked = time.monotonic()
            subprocess.run(["wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"],
                           check=True, timeout=10)
            maximized = settled(log.name, asked)
        finally:
            app.kill()
            app.wait()
    print("%.1f %.1f" % ((shown - start) * 1000, (maximized - asked) * 1000))


main()
