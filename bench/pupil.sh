#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the pupil sees while dragging, for several ways of running the program, each round
# alternated with the floor (bench/latency/bare_fill.cpp) and with each other:
# - the pointer's motion to the window's new pixels (median and 90th percentile of 40 motions),
#   as a ratio to the floor's in the same round;
# - the frames missed in a 2 s drag with a motion every 16.7 ms and every 8.3 ms (a miss: no
#   damage on the window before the next motion).
#   bench/pupil.sh BUILD_DIR RUNS WxH VARIANT...
# A variant is a name, or name:VAR=value,VAR=value for the environment it runs in. Run the
# whole script under taskset: the X server, the probe and the programs then share those cores.
# Prints each variant's medians with their quartiles, then the first variant's gain over each
# other, 1 - first/other, paired round by round.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
usage="usage: pupil.sh BUILD_DIR RUNS WxH VARIANT..."
build=$(cd "${1:?$usage}" && pwd)
runs=${2:?$usage}
screen=${3:?$usage}
shift 3
(($#)) || { echo "$usage" >&2; exit 2; }
brivane=$build/app/brivane
bare=$build/bench/latency/brivane-bare-fill
probe=$build/bench/latency/brivane-pointer-latency
for p in "$brivane" "$bare" "$probe"; do
    [ -x "$p" ] || { echo "missing $p: build first (deps/bench-packages.txt)" >&2; exit 1; }
done
export QT_QPA_PLATFORMTHEME=''

source "$(dirname "${BASH_SOURCE[0]}")/../tests/app/xvfb_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/alternate_lib.sh"
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
start_xvfb "$screen"

p90() { sort -n | awk '{v[NR] = $1} END {print v[int(NR * 0.9 + 0.5)]}'; }

# One run: "median p90 missed16 missed8", microseconds and counts.
run_once() {
    local program=$1 title=$2 env=$3 pid window lat m16 m8
    # shellcheck disable=SC2086 # the variant's assignments, one word each
    env $env QT_ACCESSIBILITY=0 "$program" >/dev/null 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -1)
    sleep 1 # the first frames painted and shown
    local drag=
    [ "$program" = "$brivane" ] && drag=--drag
    lat=$("$probe" "$window" 40 $drag | grep -v none || true)
    m16=$("$probe" "$window" 120 $drag --every 16667 | awk '{print $2}')
    m8=$("$probe" "$window" 240 $drag --every 8333 | awk '{print $2}')
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(echo "$lat" | median) $(echo "$lat" | p90) ${m16:-nan} ${m8:-nan}"
}

run_floor() { run_once "$bare" '^Bare fill$' ''; }
run_variant() { run_once "$brivane" '^Brivane' "$1"; }
results=$(mktemp)
variant_rounds "$runs" "$results" "$@"
python3 - "$(dirname "${BASH_SOURCE[0]}")" "$results" "$screen" "$(taskset -pc $$ | sed 's/.*: //')" "${@%%:*}" <<'PY'
import statistics, sys
sys.path.insert(0, sys.argv[1])
from variants import gains, load, quart
path, screen, cores, names = sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
by = load(path, 4)
floor = by.get('floor', {})
print(f"== {screen}, cores {cores}, {len(floor)} rounds; floor: pointer median "
      f"{statistics.median(r[0] for r in floor.values()) / 1000:.2f} ms, missed "
      f"{statistics.median(r[2] for r in floor.values()):.0f}/120 and "
      f"{statistics.median(r[3] for r in floor.values()):.0f}/240")
ratios = {}
for name in names:
    runs = by.get(name, {})
    med = {r: v[0] / floor[r][0] for r, v in runs.items() if r in floor}
    hi = {r: v[1] / floor[r][1] for r, v in runs.items() if r in floor}
    ratios[name] = med
    lo, mid, up = quart(list(med.values()))
    lo9, mid9, up9 = quart(list(hi.values()))
    ms = statistics.median(v[0] for v in runs.values()) / 1000 if runs else float('nan')
    m16 = quart([v[2] for v in runs.values()])
    m8 = quart([v[3] for v in runs.values()])
    print(f"{name:12s} pointer {mid:5.2f} x ({lo:.2f} to {up:.2f}; {ms:.2f} ms)  "
          f"90th {mid9:5.2f} x ({lo9:.2f} to {up9:.2f})  "
          f"missed {m16[1]:.0f}/120 ({m16[0]:.0f} to {m16[2]:.0f}), "
          f"{m8[1]:.0f}/240 ({m8[0]:.0f} to {m8[2]:.0f})")
first = names[0]
for name in names[1:]:
    lo, mid, up = quart(gains(ratios[first], ratios[name]))
    print(f"gain of {first} over {name}: median {mid * 100:5.1f} % (quartiles {lo * 100:.1f} to "
          f"{up * 100:.1f} %)")
PY
rm -f "$results"
