#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package on a fresh Debian 12 with nothing of the project installed
# (tools/fresh-machine), checks that `brivane` is on the PATH and that it opens its window on
# an X server (Xvfb, inside the fresh machine), then closes it with its own close button.
# Needs root and the network to Debian's archive; not part of the test suite.
#
#   sudo packaging/fresh-install-test.sh dist/brivane_0.1_amd64.deb
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    deb=$(realpath "$1")
    exec "$top/tools/fresh-machine/fresh-machine.sh" --put "$deb" -- \
        packaging/fresh-install-test.sh --inside "$(basename "$deb")"
fi
deb=$2
say() { printf '\n$ %s\n' "$*"; }
run() { say "$*"; bash -c "$*"; }
export DEBIAN_FRONTEND=noninteractive

run "cat /etc/debian_version; dpkg-query -W brivane 2>&1 || true"
run "apt-get update -qq"
run "apt-get install -y ./$deb 2>&1 | grep -E 'newly installed|Unpacking brivane|Setting up brivane'"
run "which brivane"
run "dpkg -L brivane"

# The tools to look at the window are the test's, not the package's: installed afterwards.
run "apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils xdotool >/dev/null 2>&1
    echo installed xvfb x11-utils xdotool"
Xvfb :7 -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:7 XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
say "brivane &"
brivane &
app=$!
win=$(xdotool search --sync --name '^Brivane \(1\)$' | tail -1)
for _ in $(seq 50); do xwininfo -id "$win" | grep -q IsViewable && break; sleep 0.1; done
say "xwininfo -id $win"
xwininfo -id "$win" | grep -E "Absolute|Width|Height|Map State"
say "xprop -id $win WM_CLASS"
xprop -id "$win" WM_CLASS
# The close button: 13 pixels from the right edge, 13 down, on a 1600 x 1200 screen.
say "xdotool mousemove 1587 13 click 1"
xdotool mousemove 1587 13 click 1
rc=0
wait $app || rc=$?
echo "brivane ended with exit code $rc"
exit $rc
