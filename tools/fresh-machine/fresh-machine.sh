#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Debian 12 or 13, as a new user of the project would: a minimal
# system (debootstrap --variant=minbase, from the mirror this machine's apt uses), made once and
# copied for each try, with a clone of the project's committed HEAD in /root/brivane, entered
# with an empty environment (only HOME and PATH: no LANG, no session bus, no display). What the
# command leaves running inside is ended, and the copy removed, unless --keep.
#
# One thing of this machine's own goes in: the certificate authorities it trusts locally
# (/usr/local/share/ca-certificates), where a network that looks into TLS, as a school's proxy
# may, needs them. They are copied there, and given to npm through NODE_EXTRA_CA_CERTS, as
# such a network's machines are set up; a machine without any gets none.
#
#   sudo tools/fresh-machine/fresh-machine.sh [--release NAME] [--keep] [--put FILE]...
#        [--] COMMAND [ARG]...
#
#   --release NAME  the Debian release to make the machine from: bookworm (12, the default)
#                   or trixie (13)
#   --put FILE   copies FILE into /root/brivane before the command runs (a package, say)
#   --keep       leaves the copy in place and prints where
#
# The command runs in /root/brivane; its exit code is this script's. The base system stays in
# $BRIVANE_FRESH_BASE (/var/cache/brivane/fresh-NAME); delete it to make it anew. Needs
# root and the network to the Debian mirror; not part of the test suite (it takes minutes).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
release=bookworm
keep=0
put=()
while (($#)); do
    case $1 in
    --release) release=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --put) put+=("$(realpath "$2")"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
(($#)) || { sed -n '/^#   sudo/,/^#   --keep/p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
case $release in
bookworm | trixie) ;;
*) echo "$0: no release $release: bookworm or trixie" >&2; exit 2 ;;
esac
base=${BRIVANE_FRESH_BASE:-/var/cache/brivane/fresh-$release}
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
"$top/deps/ensure.sh" fresh-machine

# The mirror this machine's apt already uses, so the fresh system sees the same archive.
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
: "${mirror:=http://deb.debian.org/debian}"

if [ ! -e "$base/etc/debian_version" ]; then
    echo "Making the base system in $base (debootstrap --variant=minbase $release $mirror)"
    rm -rf "$base" "$base.new"
    mkdir -p "$(dirname "$base")"
    debootstrap --variant=minbase "$release" "$base.new" "$mirror" >"$base.log" 2>&1 ||
        { tail "$base.log"; exit 1; }
    # A Debian as installed: the release with its updates and security updates.
    rm -f "$base.new/etc/apt/sources.list"
    security=${mirror%/debian}/debian-security
    cat >"$base.new/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    rm -rf "$base.new/var/cache/apt/archives/"*.deb
    mv "$base.new" "$base"
fi

root=$(mktemp -d /var/tmp/brivane-fresh.XXXXXX)
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q --no-hardlinks "$top" "$root/root/brivane"
for file in "${put[@]}"; do cp "$file" "$root/root/brivane/"; done
shopt -s nullglob
local_cas=(/usr/local/share/ca-certificates/*.crt)
shopt -u nullglob
environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
if ((${#local_cas[@]})); then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp "${local_cas[@]}" "$root/usr/local/share/ca-certificates/"
    cat "${local_cas[@]}" >"$root/usr/local/share/local-certificate-authorities.pem"
    environment+=(NODE_EXTRA_CA_CERTS=/usr/local/share/local-certificate-authorities.pem)
fi

mounts=()
mount_in() { mount "$@"; mounts=("${@: -1}" "${mounts[@]}"); }
mount_in -t proc proc "$root/proc"
mount_in -t sysfs sys "$root/sys"
mount_in -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount_in -t tmpfs -o mode=1777 shm "$root/dev/shm"

# Every process whose root is the copy: what the command left behind.
inside() {
    local link pid
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] || continue
        pid=${link#/proc/}
        echo "${pid%/root}"
    done
}
finish() {
    local pids
    mapfile -t pids < <(inside)
    if ((${#pids[@]})); then
        echo "Ending what the command left running: ${#pids[@]} processes"
        kill "${pids[@]}" 2>/dev/null || true
        sleep 1
        mapfile -t pids < <(inside)
        ((${#pids[@]} == 0)) || kill -9 "${pids[@]}" 2>/dev/null || true
    fi
    for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
    if ((keep)); then echo "The fresh machine is kept in $root"; else rm -rf --one-file-system "$root"; fi
}
trap finish EXIT

packages() { chroot "$root" dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }
before=$(packages)
echo "Fresh Debian $(cat "$root/etc/debian_version") in $root, $before packages, ${#local_cas[@]} local CAs; running: $*"
SECONDS=0
rc=0
chroot "$root" /usr/bin/env -i "${environment[@]}" \
    /bin/bash -c 'cd /root/brivane && exec "$@"' fresh-machine "$@" </dev/null || rc=$?
echo "Exit code $rc after $((SECONDS / 60)) min $((SECONDS % 60)) s; packages installed: $(($(packages) - before))"
exit $rc
