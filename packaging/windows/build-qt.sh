#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the static Qt for 64-bit Windows that Brivane links, from Debian 12's own source
# package, once, into a cache outside any clone; prints the folder it is in. Later runs, from
# any clone on the machine, find it there. In that folder:
#   qt/       the installed Qt (its qt.toolchain.cmake is what a build is configured with), and
#             in qt/licences/ the notices of what a program linked with it contains
#   source/   what it was built from, as fetched: Debian's source package files, the headers
#             added for tablet events (wintab/), the options it was configured with and the
#             toolchain file
#   build-time.txt
#   packaging/windows/build-qt.sh          (BRIVANE_QT_CACHE: the cache, /var/cache/brivane;
#                                          BRIVANE_QT_JOBS: build jobs, at most 8 by default)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
qt_version=6.4.2+dfsg-10
wine_version=8.0~repack-4
cache=${BRIVANE_QT_CACHE:-/var/cache/brivane}
toolchain=$root/cmake/MinGW-w64.cmake
options_file=$here/qt-configure-options.txt
mapfile -t options < <(grep -v -E '^\s*(#|$)' "$options_file" | tr ' ' '\n')
nproc=$(nproc)
jobs=${BRIVANE_QT_JOBS:-$((nproc < 8 ? nproc : 8))}

# The key is everything that changes the Qt built: its version, the headers added, the
# options, the toolchain and the compiler.
key=$({
    echo "$qt_version $wine_version"
    printf '%s\n' "${options[@]}"
    cat "$here/wintab/wintab.h" "$toolchain"
    x86_64-w64-mingw32-g++-posix --version | head -1
} | sha256sum | cut -c1-12)
dir=$cache/qt-${qt_version}-windows-x86_64-$key

# Qt's licences and those of the libraries it carries that this configuration links in, from
# the source as fetched; Wine's for the tablet headers.
gather_notices() {
    local out=$dir/qt/licences tmp top lib
    tmp=$(mktemp -d "$cache/.notices-XXXXXX")
    tar -C "$tmp" -xJf "$dir/source/qt6-base_${qt_version%-*}.orig.tar.xz" --wildcards \
        '*/LICENSES/*' '*/src/3rdparty/*'
    top=$(echo "$tmp"/*)
    mkdir -p "$tmp/out/third-party" "$tmp/out/wintab"
    cp "$top/LICENSES/LGPL-3.0-only.txt" "$top/LICENSES/GPL-3.0-only.txt" "$tmp/out/"
    for lib in blake2 double-conversion easing freetype harfbuzz-ng icc libpng md4 md5 \
        pcre2 pixman rfc6234 sha1 sha3 tinycbor zlib; do
        mkdir -p "$tmp/out/third-party/$lib"
        find "$top/src/3rdparty/$lib" -maxdepth 1 -type f \( -name qt_attribution.json \
            -o -iname '*licen[cs]e*' -o -iname 'copying*' \) -exec cp {} "$tmp/out/third-party/$lib/" \;
    done
    cp "$dir/source/wintab/wine/copyright" "$tmp/out/wintab/copyright.txt"
    cp /usr/share/common-licenses/LGPL-2.1 "$tmp/out/wintab/LGPL-2.1.txt"
    rm -rf "$out"
    mv "$tmp/out" "$out"
    rm -rf "$tmp"
}

# Ninja's own lines go to the log; a line at every tenth of the build, and at the next step
# once a minute has gone by without one, says on the terminal that it is still going.
show_progress() {
    local line step total tenth shown=0 last=$SECONDS
    while IFS= read -r line; do
        [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
        step=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
        tenth=$((step * 10 / total))
        if ((tenth > shown || SECONDS - last >= 60)); then
            printf 'Qt for Windows: %d of %d steps built (%d %%), %d s\n' "$step" "$total" \
                $((step * 100 / total)) $((SECONDS - start)) >&2
            shown=$tenth last=$SECONDS
        fi
    done
}

if [ -f "$dir/complete" ] && [ -d "$dir/qt/licences" ]; then
    echo "$dir"
    exit 0
fi
mkdir -p "$cache"
# One build at a time on the machine; whoever waited finds it done.
exec 9>"$cache/.lock"
flock 9
if [ -f "$dir/complete" ]; then
    [ -d "$dir/qt/licences" ] || gather_notices
    echo "$dir"
    exit 0
fi

echo "Building Qt $qt_version for Windows into $dir (once; about 40 CPU-minutes, $jobs jobs)" >&2
start=$SECONDS
rm -rf "$dir"
mkdir -p "$dir/source"
work=$(mktemp -d "$cache/.work-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Debian's sources, through lists of this build's own: the machine's apt configuration and
# lists stay as they were. The mirror is the one the machine uses.
mirror=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    grep -v security | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
cat >"$work/apt/parts/brivane-qt.sources" <<EOF
Types: deb deb-src
URIs: $mirror
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_own=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
    -o APT::Sandbox::User=root -qq)
apt-get "${apt_own[@]}" update >&2
(cd "$dir/source" && apt-get "${apt_own[@]}" source --download-only "qt6-base=$qt_version" >&2)
(cd "$work" && apt-get "${apt_own[@]}" download "libwine-dev=$wine_version" >&2)
dpkg-source -x "$dir/source/qt6-base_${qt_version}.dsc" "$work/src" >/dev/null

# The tablet headers, from Wine's development package (unpacked, not installed).
dpkg-deb -x "$work"/libwine-dev_*.deb "$work/wine"
wintab=$dir/source/wintab
mkdir -p "$wintab/wine"
cp "$here/wintab/wintab.h" "$wintab/"
cp "$work/wine/usr/include/wine/wine/windows/wintab.h" "$wintab/wine/"
cp "$work/wine/usr/include/wine/wine/windows/pktdef.h" "$wintab/"
cp "$work/wine/usr/share/doc/libwine-dev/copyright" "$wintab/wine/copyright" 2>/dev/null ||
    cp "$work/wine/usr/share/doc/"*/copyright "$wintab/wine/copyright"
cp -r "$wintab" "$work/src/src/3rdparty/wintab"
cp "$options_file" "$dir/source/configure-options.txt"
# Qt remembers the toolchain it was built with, and chains to it from its own: a copy that
# outlives the clone this ran from.
cp "$toolchain" "$dir/source/MinGW-w64.cmake"

mkdir -p "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$dir/qt" "${options[@]}" -qt-host-path /usr -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$dir/source/MinGW-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$dir/configure.log" 2>&1 || {
    tail -40 "$dir/configure.log" >&2
    exit 1
}
configured=$SECONDS
echo "Qt for Windows: configured in $((configured - start)) s" >&2
cmake --build . --parallel "$jobs" 2>&1 | tee "$dir/build.log" | show_progress || {
    tail -40 "$dir/build.log" >&2
    exit 1
}
cmake --install . >/dev/null
built=$SECONDS
printf 'configure %d s, build %d s with %d jobs on %d cores, in all %d s\n' \
    $((configured - start)) $((built - configured)) "$jobs" "$nproc" $((built - start)) \
    >"$dir/build-time.txt"
gather_notices
touch "$dir/complete"
cat "$dir/build-time.txt" >&2
echo "$dir"
