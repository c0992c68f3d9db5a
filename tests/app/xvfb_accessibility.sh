#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program on a real X server with the accessibility bus, where Qt's bridge to
# assistive technology is live and sends its events.
set -u
tests=$1
source "$(dirname "$0")/xvfb_lib.sh"

start_xvfb
trap 'stop_accessibility_bus; kill $xvfb 2>/dev/null' EXIT
start_accessibility_bus
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$tests"
