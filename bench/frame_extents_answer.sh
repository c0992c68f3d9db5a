#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long each window manager that offers _NET_REQUEST_FRAME_EXTENTS takes to answer it, on
# Xvfb, TRIES windows each (50 unless told): the program's patience at start-up is chosen from
# it. PIN="taskset -c 0,1" runs the window manager and the client on those cores only, and
# BUSY=1 adds a busy loop on each of them, as on a loaded pupil's machine.
#   bench/frame_extents_answer.sh [TRIES] [WINDOW_MANAGER...]
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/app/xvfb_lib.sh"
source "$here/../tests/app/window_managers.sh"
in_own_session "$@"
count=${1:-50}
shift
(($#)) || set -- openbox xfwm4 mutter muffin marco icewm fluxbox
pin=(${PIN:-})
busy=()
trap 'kill ${busy[*]} $wm $xvfb 2>/dev/null' EXIT
if [ "${BUSY:-0}" = 1 ] && [ ${#pin[@]} -gt 0 ]; then
    for core in $(echo "${pin[2]}" | tr , ' '); do
        taskset -c "$core" sh -c 'while :; do :; done' &
        busy+=($!)
    done
fi
for manager in "$@"; do
    window_manager "$manager" without
    start_xvfb
    "${pin[@]}" true 2>/dev/null || pin=()
    start_window_manager "${pin[@]}" "${wm_command[@]}"
    echo "$manager: $("${pin[@]}" /usr/bin/python3 "$here/frame_extents_answer.py" "$count" | tail -1)"
    kill "$wm" "$xvfb" 2>/dev/null
    wait "$wm" "$xvfb" 2>/dev/null
done
