#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes, once, the Debian 13 root that the page is built in (debootstrap --variant=minbase
# trixie, from the mirror this machine's apt uses, with packaging/web/root-packages.txt), and
# prints where it is. Keyed by the list, so a change to it makes a new root; later runs from
# any clone find it. Needs root (or sudo), as deps/ensure.sh does.
#   packaging/web/build-root.sh        (BRIVANE_WEB_CACHE: the cache, /var/cache/brivane/web)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=${BRIVANE_WEB_CACHE:-/var/cache/brivane/web}
list=$here/root-packages.txt
mapfile -t packages < <(grep -v -E '^\s*(#|$)' "$list")
key=$(printf '%s\n' trixie "${packages[@]}" | sha256sum | cut -c1-12)
root=$cache/trixie-$key
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

if [ -f "$root/.complete" ]; then
    echo "$root"
    exit 0
fi
"${sudo[@]}" mkdir -p "$cache"
exec 9>"$cache/.root-lock"
flock 9
if [ -f "$root/.complete" ]; then
    echo "$root"
    exit 0
fi
"$here/../../deps/ensure.sh" web >&2

mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    grep -v security | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
start=$SECONDS
echo "Making the Debian 13 build root in $root (once: debootstrap, then ${#packages[@]} packages)" >&2
"${sudo[@]}" rm -rf "$root.new"
"${sudo[@]}" debootstrap --variant=minbase trixie "$root.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail "$cache/debootstrap.log" >&2; exit 1; }
"${sudo[@]}" rm -f "$root.new/etc/apt/sources.list"
"${sudo[@]}" tee "$root.new/etc/apt/sources.list.d/debian.sources" >/dev/null <<SOURCES
Types: deb deb-src
URIs: $mirror
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
"${sudo[@]}" cp /etc/resolv.conf "$root.new/etc/resolv.conf"
echo "  debootstrap done in $((SECONDS - start)) s; installing the packages" >&2
"$here/in-root.sh" --root "$root.new" -- sh -c \
    'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" && apt-get clean' \
    apt "${packages[@]}" >"$cache/packages.log" 2>&1 || { tail "$cache/packages.log" >&2; exit 1; }
"${sudo[@]}" touch "$root.new/.complete"
"${sudo[@]}" mv "$root.new" "$root"
echo "  build root ready in $((SECONDS - start)) s" >&2
echo "$root"
