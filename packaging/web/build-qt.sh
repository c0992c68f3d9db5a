#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the static, single-threaded Qt for WebAssembly that the page links, from Debian 13's
# own source package with Debian 13's emscripten and Qt host tools, in the build root
# (packaging/web/build-root.sh), once, into a cache outside any clone; prints the folder it is
# in. Later runs, from any clone on the machine, find it there. In that folder:
#   qt/       the installed Qt (qt/bin/qt-cmake configures a build), and in qt/licences/ the
#             notices of what a page linked with it contains
#   source/   what it was built from: Debian's source package files and the options
#   build-time.txt
#   packaging/web/build-qt.sh       (BRIVANE_WEB_CACHE: the cache, /var/cache/brivane/web;
#                                   BRIVANE_QT_JOBS: build jobs, the cores given, at most 8)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=${BRIVANE_WEB_CACHE:-/var/cache/brivane/web}
options_file=$here/qt-configure-options.txt
mapfile -t options < <(grep -v -E '^\s*(#|$)' "$options_file" | tr ' ' '\n')
nproc=$(nproc)
jobs=${BRIVANE_QT_JOBS:-$((nproc < 8 ? nproc : 8))}
root=$("$here/build-root.sh")
inroot() { "$here/in-root.sh" --root "$root" --bind "$cache" -- "$@"; }

# The key is everything that changes the Qt built: the source's version, the options, the
# compiler and the host tools (all three from the root's packages).
versions=$(inroot dpkg-query -W -f='${Package}=${Version}\n' emscripten qt6-base-dev-tools)
qt_version=$(inroot dpkg-query -W -f='${Version}' qt6-base-dev-tools)
key=$({
    echo "$versions"
    printf '%s\n' "${options[@]}"
} | sha256sum | cut -c1-12)
dir=$cache/qt-${qt_version%%+*}-wasm-$key

# Qt's licences and those of the libraries it carries that this configuration links in.
gather_notices() {
    local out=$dir/qt/licences top=$1 lib
    rm -rf "$out.new"
    mkdir -p "$out.new/third-party"
    cp "$top/LICENSES/LGPL-3.0-only.txt" "$top/LICENSES/GPL-3.0-only.txt" "$out.new/"
    for lib in blake2 double-conversion easing freetype harfbuzz-ng icc libpng md4 md4c md5 \
        pcre2 rfc6234 sha1 sha3 tinycbor zlib wasm; do
        [ -d "$top/src/3rdparty/$lib" ] || continue
        mkdir -p "$out.new/third-party/$lib"
        find "$top/src/3rdparty/$lib" -maxdepth 1 -type f \( -name qt_attribution.json \
            -o -iname '*licen[cs]e*' -o -iname 'copying*' \) -exec cp {} "$out.new/third-party/$lib/" \;
    done
    rm -rf "$out"
    mv "$out.new" "$out"
}

if [ -f "$dir/complete" ]; then
    echo "$dir"
    exit 0
fi
exec 9>"$cache/.qt-lock"
flock 9
if [ -f "$dir/complete" ]; then
    echo "$dir"
    exit 0
fi

echo "Building Qt $qt_version for WebAssembly into $dir (once; about 25 CPU-minutes, $jobs jobs)" >&2
start=$SECONDS
rm -rf "$dir"
mkdir -p "$dir/source"
work=$(mktemp -d "$cache/.work-XXXXXX")
progress=
trap '[ -z "$progress" ] || kill "$progress" 2>/dev/null || true; rm -rf "$work"' EXIT

inroot sh -c 'cd "$1" && apt-get -qq source --download-only "qt6-base=$2"' sh "$dir/source" "$qt_version" \
    >"$dir/fetch.log" 2>&1 || { tail "$dir/fetch.log" >&2; exit 1; }
inroot dpkg-source -x "$dir/source/qt6-base_${qt_version}.dsc" "$work/src" >/dev/null
cp "$options_file" "$dir/source/configure-options.txt"

# A line every minute while the build is silent, so that CI sees it at work.
(
    while sleep 60; do
        step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$dir/build.log" 2>/dev/null | tail -1) || step=
        echo "  Qt for WebAssembly: $((SECONDS - start)) s ${step:-configuring}" >&2
    done
) &
progress=$!

mkdir -p "$work/build"
inroot sh -c 'cd "$1" && shift && "$@"' sh "$work/build" "$work/src/configure" -prefix "$dir/qt" \
    "${options[@]}" -qt-host-path /usr -- -G Ninja \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$dir/configure.log" 2>&1 || {
    tail -40 "$dir/configure.log" >&2
    exit 1
}
configured=$SECONDS
inroot cmake --build "$work/build" --parallel "$jobs" >"$dir/build.log" 2>&1 || {
    tail -40 "$dir/build.log" >&2
    exit 1
}
inroot cmake --install "$work/build" >/dev/null
built=$SECONDS
printf 'configure %d s, build %d s with %d jobs on %d cores, in all %d s\n' \
    $((configured - start)) $((built - configured)) "$jobs" "$nproc" $((built - start)) \
    >"$dir/build-time.txt"
gather_notices "$work/src"
touch "$dir/complete"
cat "$dir/build-time.txt" >&2
echo "$dir"
