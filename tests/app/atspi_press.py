#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a push button of a running application through AT-SPI, as a screen reader's user
would: where no pointer can be moved (a headless Wayland compositor), this is how a test
clicks. Usage: atspi_press.py APPLICATION BUTTON [SECONDS]"""

import sys
import time

import pyatspi


def find_button(node, name, depth=0):
    if node is None or depth > 16:
        return None
    # By the role itself, not its printed name, which AT-SPI's releases word differently.
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
        return node
    for i in range(node.childCount):
        found = find_button(node.getChildAtIndex(i), name, depth + 1)
        if found is not None:
            return found
    return None


def main():
    application, button = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) > 3 else 10)
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or app.name != application:
                continue
            try:
                found = find_button(app, button)
            except Exception:  # the tree changes while the window comes up
                found = None
            if found is not None:
                found.queryAction().doAction(0)
                return 0
        time.sleep(0.2)
    print(f"no button '{button}' in an application '{application}'", file=sys.stderr)
    return 1


sys.exit(main())
