#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Brivane for the web in Release, in a Debian 13 build root with its emscripten, linked
# with a static, single-threaded Qt for WebAssembly built once from Debian's source into
# /var/cache/brivane/web (packaging/web/build-qt.sh), and leaves in dist/:
#   web/                              the page to put on a site: index.html, qtloader.js,
#                                     brivane.js, brivane.wasm (each also .br and .gz), the
#                                     icon, the manifest and service worker, the licences and
#                                     the source offer
#   brivane.html                      the whole exercise in one file, to open with no server
#   brivane-<version>-source.tar.gz   Brivane's source, from the commit built
#   brivane-<version>-web-qt-source.tar   Qt for WebAssembly's source as built (the Windows
#                                     build's Qt is another, in brivane-<version>-qt-source.tar)
# Needs root or sudo (the build root). BRIVANE_JOBS: build jobs (all cores unless told).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
start=$SECONDS
./deps/ensure.sh web
qt=$(packaging/web/build-qt.sh)
root=$(packaging/web/build-root.sh)
build=build/web
jobs=${BRIVANE_JOBS:-$(nproc)}
packaging/web/in-root.sh --root "$root" --bind "$qt" -- sh -c '
    set -e
    cd "$1"
    "$2/qt/bin/qt-cmake" -S . -B "$3" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DBRIVANE_BENCH=ON >/dev/null
    cmake --build "$3" --parallel "$4" --target brivane' \
    sh "$PWD" "$qt" "$build" "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
out=$build/app
qt_deb=$(packaging/web/in-root.sh --root "$root" -- dpkg-query -W -f='${Version}' qt6-base-dev-tools)
em_deb=$(packaging/web/in-root.sh --root "$root" -- dpkg-query -W -f='${Version}' emscripten)
commit=$(git rev-parse --short=12 HEAD 2>/dev/null || echo unknown)

rm -rf dist/web dist/brivane.html
mkdir -p dist/web/licences/Qt dist/web/licences/emscripten dist/web/licences/faces
web=dist/web
fill() { packaging/web/fill.py "$@"; }

# The hosted page: the module streamed beside its script, the manifest and the service worker
# (which a file:// page cannot have).
cp "$out/qtloader.js" "$out/brivane.js" "$out/brivane.wasm" "$web/"
cp packaging/org.brivane.brivane.svg "$web/brivane.svg"
for size in 192 512; do
    rsvg-convert -w $size -h $size packaging/org.brivane.brivane.svg -o "$web/brivane-$size.png"
done
fill packaging/web/index.html.in \
    HEAD='<link rel="icon" href="brivane.svg" type="image/svg+xml">
<link rel="manifest" href="manifest.webmanifest">' \
    SCRIPTS='<script src="qtloader.js"></script>
<script src="brivane.js"></script>' \
    ENTRY=brivane_entry \
    AFTER="    // Once the exercise is painted: the worker's first fetch of every file would slow it.
    if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
        addEventListener('brivane-painted', () => navigator.serviceWorker.register('service-worker.js'));" >"$web/index.html"
cp packaging/web/manifest.webmanifest.in "$web/manifest.webmanifest"
files="'./', 'index.html', 'qtloader.js', 'brivane.js', 'brivane.wasm', 'brivane.svg', 'brivane-192.png', 'brivane-512.png', 'manifest.webmanifest'"
fill packaging/web/service-worker.js "VERSION=$version-$commit-$(sha256sum "$web/brivane.wasm" | cut -c1-12)" \
    "FILES=$files" >"$web/service-worker.js"

# The licences and the source offer.
cp LICENSES/GPL-3.0-or-later.txt "$web/licences/"
cp LICENSES/OFL-1.1.txt LICENSES/Bitstream-Vera.txt render/faces/README.md "$web/licences/faces/"
cp -r "$qt/qt/licences/." "$web/licences/Qt/"
cp "$root/usr/share/doc/emscripten/copyright" "$web/licences/emscripten/copyright.txt"
fill packaging/web/LICENCES.txt "VERSION=$version" "QTVERSION=${qt_deb%%+*}" "QTDEBVERSION=$qt_deb" \
    >"$web/licences/LICENCES.txt"
fill packaging/web/SOURCE.txt "VERSION=$version" "COMMIT=$commit" "QTDEBVERSION=$qt_deb" \
    "EMVERSION=$em_deb" >"$web/SOURCE.txt"

# Pre-compressed, as a server sends them to a browser that asks (Accept-Encoding).
for file in index.html qtloader.js brivane.js brivane.wasm service-worker.js manifest.webmanifest brivane.svg; do
    brotli -f -q 11 -o "$web/$file.br" "$web/$file"
    gzip -n -9 -k -f "$web/$file"
done

# The single file: the hosted page's loader, script and module in the page itself, the module
# as base64 in script elements of 256 KiB that the page joins and compiles
# (packaging/web/single-module.js); the window's own icon becomes the page's once the program
# runs.
base64 -w 262144 "$out/brivane.wasm" |
    sed 's|.*|<script type="application/octet-stream" class="brivane-module">&</script>|' \
    >"$build/brivane-module.html"
fill packaging/web/index.html.in HEAD='' \
    SCRIPTS="<!-- The program's module, in base64: the script after it compiles it. -->
@@MODULE@@<script>
@@COMPILE@@</script>
<script>
@@LOADER@@
</script>
<script>
@@PROGRAM@@
</script>" \
    ENTRY=brivane_entry AFTER='' >"$build/brivane.html.in"
fill "$build/brivane.html.in" "@MODULE@=@$build/brivane-module.html" \
    "@COMPILE@=@packaging/web/single-module.js" "@LOADER@=@$out/qtloader.js" \
    "@PROGRAM@=@$out/brivane.js" >dist/brivane.html

# The corresponding source: Brivane's from the commit, Qt's as fetched and configured.
packaging/source-archives.sh dist "$version" "$qt" "brivane-$version-web-qt-source.tar"
ls -l "$web/index.html" "$web/brivane.js" "$web/brivane.wasm" "$web/brivane.wasm.br" dist/brivane.html
echo "== stage package-web: $((SECONDS - start)) s"
