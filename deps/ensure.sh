#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the lists named that are missing:
#   deps/ensure.sh build [package] [bench] [test]     (deps/NAME-packages.txt)
#   deps/ensure.sh --list LIST...                     prints them, one a line, installs nothing
# A line `RELEASE: name` in a list holds on that Debian release only (bookworm, trixie), as read
# from /etc/os-release's VERSION_CODENAME; other lines hold on every release.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
list_only=0
if [ "${1:-}" = "--list" ]; then
    list_only=1
    shift
fi
(($#)) || { echo "usage: $0 [--list] LIST..." >&2; exit 2; }
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $release in
bookworm | trixie) ;;
*) echo "$0: Debian ${release:-of no codename} is not tried: bookworm (12) or trixie (13)" >&2; exit 2 ;;
esac
wanted=()
for list in "$@"; do
    [ -f "$here/$list-packages.txt" ] || { echo "$0: no list $here/$list-packages.txt" >&2; exit 2; }
    mapfile -t -O "${#wanted[@]}" wanted < <(
        sed -E -e '/^\s*(#|$)/d' -e "s/^$release:\s*//" -e '/^[a-z0-9]+:/d' "$here/$list-packages.txt")
done
if ((list_only)); then
    printf '%s\n' "${wanted[@]}" | sort -u
    exit 0
fi
missing=()
for pkg in $(printf '%s\n' "${wanted[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
((${#missing[@]})) || exit 0
echo "Installing missing Debian packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# Another apt at work (an update in the background) is waited for, not failed on.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
