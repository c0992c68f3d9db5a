#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build with CPack, as ./package.sh does from its own, and
# holds it to lintian (no error, no warning, nothing suppressed but the one check below) and to
# its Depends: what the libraries need, plus the Qt platform plugins that no link shows.
set -u
build=$1
work=$2
version=$3
fail() { echo "FAIL: $*"; exit 1; }
# lintian's verdict is read as text: in one locale, whatever the machine's.
export LC_ALL=C.UTF-8
unset LANGUAGE

rm -rf "$work"
mkdir -p "$work"
(cd "$build" && timeout 100 cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed or took over 100 s"; }
debs=("$work"/brivane_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $work: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "brivane_${version}_${arch}.deb" ] || fail "the package is named $(basename "$deb")"

# Newer lintian fails any metainfo that appstreamcli validate-tree does not pass outright, and
# AppStream 1.0 warns that Brivane has no home page, which it has not yet. That one check is
# left to appstream_verdict on the package's own files, which lets through that warning alone.
suppress=()
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    suppress=(--suppress-tags appstream-metadata-validation-failed)
    . "$(dirname "$0")/appstream_verdict.sh"
    dpkg-deb -x "$deb" "$work/tree" || fail "dpkg-deb could not unpack $deb"
    out=$(appstream_verdict validate-tree "$work/tree")
    [ -z "$out" ] || fail "appstreamcli validate-tree on the package: $out"
fi
timeout 100 lintian --fail-on error,warning --info --no-override "${suppress[@]}" "$deb" \
    >"$work/lintian.log" 2>&1
rc=$?
[ $rc -ne 124 ] || fail "lintian took over 100 s"
out=$(grep -v '^running with root privileges' "$work/lintian.log")
[ $rc -eq 0 ] || fail "lintian ($rc): $out"
# Informational tags are not failures, but this package has none; keep it so.
[ -z "$out" ] || fail "lintian: $out"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
[[ ", $depends," == *", qt6-qpa-plugins,"* ]] || fail "Depends lacks qt6-qpa-plugins"
# Debian 13 renamed some libraries for 64-bit time_t (libqt6core6t64): either name will do.
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    [[ ", $depends" == *", $lib ("* || ", $depends" == *", ${lib}t64 ("* ]] ||
        fail "Depends lacks $lib with its version from dpkg-shlibdeps"
done
# The faces are in the binary: no font package is needed.
[[ "$depends" != *fonts-* ]] || fail "Depends names a font package"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version"

# The package's program is stripped and hardened.
dpkg-deb -x "$deb" "$work/root"
file -b "$work/root/usr/bin/brivane" | grep -q ', stripped' || fail "the program is not stripped"
readelf -d "$work/root/usr/bin/brivane" | grep -q 'FLAGS_1.*NOW.*PIE' || fail "not a PIE bound now"
readelf -lW "$work/root/usr/bin/brivane" | grep -q GNU_RELRO || fail "no RELRO"
echo "1 passed, 0 failed"
