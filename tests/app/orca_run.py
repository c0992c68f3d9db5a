# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca, Debian's own, for a test: orca_run.py DEBUG_FILE.

Two things differ from a plain `orca --replace --debug-file DEBUG_FILE`, both for tests only:
- the debug file is written line by line, so the test reads each phrase as Orca speaks it
  rather than when a buffer happens to fill;
- this Orca neither kills nor defers to other instances found by process name on the machine
  (what --replace and the start-up check do): it has buses of its own and meets no other.
"""

import builtins
import sys

LAUNCHER = "/usr/bin/orca"
log = sys.argv[1]

real_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file", log]
launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with real_open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
