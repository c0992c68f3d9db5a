#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up to the window's final pixels, and a maximize to its final pixels, under openbox, for
# several ways of running the program, each round alternated with the floor
# (bench/app/bare_label.cpp) and with each other; each figure a ratio to the floor's in the same
# round (bench/settle_once.py says what "final" is).
#   bench/settle.sh BUILD_DIR RUNS WxH VARIANT...
# A variant is a name, or name:VAR=value,VAR=value for the environment it runs in. Run the
# whole script under taskset: the X server, the window manager and the programs then share
# those cores. Prints each variant's medians with their quartiles, then the first variant's
# gain over each other, 1 - first/other, paired round by round.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
usage="usage: settle.sh BUILD_DIR RUNS WxH VARIANT..."
build=$(cd "${1:?$usage}" && pwd)
runs=${2:?$usage}
screen=${3:?$usage}
shift 3
(($#)) || { echo "$usage" >&2; exit 2; }
here=$(dirname "${BASH_SOURCE[0]}")
brivane=$build/app/brivane
bare=$build/bench/app/brivane-bare-label
for p in "$brivane" "$bare"; do
    [ -x "$p" ] || { echo "missing $p: build first (deps/bench-packages.txt)" >&2; exit 1; }
done
export QT_QPA_PLATFORMTHEME=''

source "$here/../tests/app/xvfb_lib.sh"
source "$here/alternate_lib.sh"
xvfb= wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
start_xvfb "$screen"
start_window_manager openbox

run_floor() { python3 "$here/settle_once.py" '^Bare label$' "$bare"; }
# shellcheck disable=SC2086 # the variant's assignments, one word each
run_variant() { env $1 python3 "$here/settle_once.py" '^Brivane' "$brivane"; }
results=$(mktemp)
variant_rounds "$runs" "$results" "$@"
python3 - "$here" "$results" "$screen" "$(taskset -pc $$ | sed 's/.*: //')" "${@%%:*}" <<'PY'
import statistics, sys
sys.path.insert(0, sys.argv[1])
from variants import gains, load, quart
path, screen, cores, names = sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
by = load(path, 2)
floor = by.get('floor', {})
print(f"== {screen}, cores {cores}, {len(floor)} rounds; floor: start-up "
      f"{statistics.median(r[0] for r in floor.values()):.1f} ms, maximize "
      f"{statistics.median(r[1] for r in floor.values()):.1f} ms")
ratios = {}
for name in names:
    runs = by.get(name, {})
    ratios[name] = [{r: v[i] / floor[r][i] for r, v in runs.items() if r in floor} for i in (0, 1)]
    parts = []
    for i, what in ((0, "start-up"), (1, "maximize")):
        lo, mid, up = quart(ratios[name][i].values())
        ms = statistics.median(v[i] for v in runs.values())
        parts.append(f"{what} {mid:5.2f} x ({lo:.2f} to {up:.2f}; {ms:.1f} ms)")
    print(f"{name:12s} " + "  ".join(parts))
first = names[0]
for name in names[1:]:
    for i, what in ((0, "start-up"), (1, "maximize")):
        lo, mid, up = quart(gains(ratios[first][i], ratios[name][i]))
        print(f"gain of {first} over {name}, {what}: median {mid * 100:5.1f} % (quartiles "
              f"{lo * 100:.1f} to {up * 100:.1f} %)")
PY
rm -f "$results"
