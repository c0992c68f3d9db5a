#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package on a fresh Debian 12 with nothing of the project on it (a minbase
# debootstrap chroot), checks that `brivane` is on the PATH and that it opens its window on an
# X server (Xvfb, inside the chroot), then closes it with its own close button. Needs root,
# debootstrap and the network to Debian's archive; not part of the test suite.
#
#   sudo packaging/fresh-install-test.sh dist/brivane_0.1_amd64.deb [CHROOT-FOLDER]
#
# The folder is made with debootstrap unless it already holds a Debian system; the package and
# the test tools are installed into it, so use a throw-away folder.
set -euo pipefail
deb=$(realpath "$1")
root=${2:-$(mktemp -d /tmp/brivane-bookworm.XXXXXX)}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

say() { printf '\n$ %s\n' "$*"; }
in_root() { say "$*"; chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive bash -c "$*"; }

if [ ! -e "$root/etc/debian_version" ]; then
    say debootstrap --variant=minbase bookworm "$root" "$mirror"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
        { tail "$root.debootstrap.log"; exit 1; }
    echo "(log in $root.debootstrap.log)"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT

in_root "cat /etc/debian_version; dpkg-query -W 'brivane' 2>&1 || true"
cp "$deb" "$root/tmp/"
in_root "apt-get update -qq"
in_root "apt install -y /tmp/$(basename "$deb") 2>&1 |
    grep -E 'newly installed|Unpacking brivane|Setting up brivane'"
in_root "which brivane"
in_root "dpkg -L brivane"

# The tools to look at the window are the test's, not the package's: installed afterwards.
in_root "apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils xdotool >/dev/null 2>&1
    echo installed xvfb x11-utils xdotool"
in_root '
    set -e
    Xvfb :7 -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:7 XDG_RUNTIME_DIR=$(mktemp -d)
    for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    brivane & app=$!
    win=$(xdotool search --sync --name "^Brivane \(1\)$" | tail -1)
    for i in $(seq 50); do xwininfo -id "$win" | grep -q IsViewable && break; sleep 0.1; done
    echo "+ xwininfo -id $win"; xwininfo -id "$win" | grep -E "Absolute|Width|Height|Map State"
    echo "+ xprop -id $win WM_CLASS"; xprop -id "$win" WM_CLASS
    # The close button: 13 pixels from the right edge, 13 down, on a 1600 x 1200 screen.
    echo "+ xdotool mousemove 1587 13 click 1"; xdotool mousemove 1587 13 click 1
    wait $app; echo "brivane ended with exit code $?"
    kill $xvfb'
