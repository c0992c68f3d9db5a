# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced. appstream_verdict CHECK TARGET [OPTION]... runs `appstreamcli CHECK --no-net` and
# prints what it found wrong, nothing if the metainfo passes. Three findings are let through,
# each named exactly, and any other, of any severity, is printed:
#   url-homepage-missing           Brivane has no home page yet (AppStream 1.0 warns of it);
#                                  a made-up address would be worse than none.
#   developer-name-tag-deprecated  AppStream 1.0 on the <developer_name> kept for 0.16 ...
#   unknown-tag developer          ... and AppStream 0.16 (Debian 12) on the <developer> of 1.0.
appstream_verdict() {
    local check=$1 target=$2 out rc
    shift 2
    out=$(appstreamcli "$check" --no-net "$@" "$target" 2>&1)
    rc=$?
    # An issue reads "I: org.brivane.brivane:14: tag detail", indented under the file's name
    # by validate-tree; the verdict ends the report.
    local rest
    rest=$(printf '%s\n' "$out" |
        grep -vxE ' *[EWIP]: [^ ]+: (url-homepage-missing|developer-name-tag-deprecated|unknown-tag developer)' |
        grep -vxE '[^ ]+\.metainfo\.xml' |
        grep -vE '^(✔ Validation was successful|✘ Validation failed: (warnings: [0-9]+|infos: [0-9]+|pedantic: [0-9]+|, )*$|$)')
    # What is wrong is shown in its report, less the findings let through.
    [ -z "$rest" ] || rest=$(printf '%s\n' "$out" |
        grep -vxE ' *[EWIP]: [^ ]+: (url-homepage-missing|developer-name-tag-deprecated|unknown-tag developer)')
    printf '%s\n' "$out" | grep -qE '^(✔|✘) Validation' || rest="no verdict ($rc): $out"
    [ -z "$rest" ] && [ $rc -ne 0 ] && ! printf '%s\n' "$out" | grep -q '^✘ Validation failed: ' &&
        rest="exit code $rc: $out"
    printf '%s' "$rest"
}
