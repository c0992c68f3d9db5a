#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Brivane for 64-bit Windows in Release, linked with a static Qt that is built once
# from Debian's source into /var/cache/brivane (packaging/windows/build-qt.sh), and leaves in
# dist/:
#   brivane-<version>-windows-x86_64.zip   the program, its README and licences, to unpack
#   brivane-<version>-setup.exe            the installer (/S installs silently)
#   brivane-<version>-source.tar.gz        Brivane's source, from the commit built
#   brivane-<version>-qt-source.tar        Qt's source as built
# BRIVANE_JOBS: build jobs (all cores unless told).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./deps/ensure.sh build windows
qt=$(packaging/windows/build-qt.sh)
build=build/windows
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DBRIVANE_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE="$qt/qt/lib/cmake/Qt6/qt.toolchain.cmake" >/dev/null
cmake --build "$build" --parallel "${BRIVANE_JOBS:-$(nproc)}" --target brivane
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=brivane-$version-windows-x86_64
stage=$PWD/$build/stage/$name
rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null

# The installer writes, and its uninstaller removes, exactly the files staged.
windows_path() {
    local path=${1#./}
    printf '%s' "${path//\//\\}"
}
files=$(cd "$stage" && find . -type f | LC_ALL=C sort)
folders=$(cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r)
{
    last=
    while read -r file; do
        dir=$(dirname "$file")
        if [ "$dir" != "$last" ]; then
            if [ "$dir" = . ]; then echo 'SetOutPath "$INSTDIR"'; else echo "SetOutPath \"\$INSTDIR\\$(windows_path "$dir")\""; fi
            last=$dir
        fi
        echo "File \"\${STAGE}\\$(windows_path "$file")\""
    done <<<"$files"
    # Back out of the folders, so that the uninstaller can remove them.
    echo 'SetOutPath "$INSTDIR"'
} >"$stage.install.nsh"
{
    while read -r file; do echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""; done <<<"$files"
    while read -r dir; do echo "RMDir \"\$INSTDIR\\$(windows_path "$dir")\""; done <<<"$folders"
} >"$stage.uninstall.nsh"

mkdir -p dist
dist=$PWD/dist
rm -f "$dist/$name.zip" "$dist/brivane-$version-setup.exe"
(cd "$build/stage" && zip -q -r -X -9 "$dist/$name.zip" "$name")
makensis -V2 -DSTAGE="$stage" -DOUTFILE="$dist/brivane-$version-setup.exe" \
    "$build/packaging/windows/brivane.nsi"

# The corresponding source: Brivane's from the commit, Qt's as fetched and configured.
packaging/source-archives.sh "$dist" "$version" "$qt" "brivane-$version-qt-source.tar"

ls -l "$dist/$name.zip" "$dist/brivane-$version-setup.exe" "$dist/brivane-$version-source.tar.gz" \
    "$dist/brivane-$version-qt-source.tar"
