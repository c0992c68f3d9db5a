#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What each part of the painting buys, on the work it serves: the program as it is, the plain
# one-pass path on one thread, and the program less each part (BRIVANE_WITHOUT), the variants
# alternated run by run, each run's figure a ratio to a floor measured beside it in that run.
#   bench/parts.sh BUILD_DIR drag|layout|startup|latency [RUNS]   (a Release build, 11 runs)
# PIN="taskset -c 4,5" runs every program on those cores. Prints each variant's median ratio
# with its quartiles, then each part's gain, 1 - whole/less, paired run by run.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
build=$(cd "${1:?usage: parts.sh BUILD_DIR drag|layout|startup|latency [RUNS]}" && pwd)
what=${2:?usage: parts.sh BUILD_DIR drag|layout|startup|latency [RUNS]}
runs=${3:-11}
export QT_QPA_PLATFORMTHEME=''
source "$(dirname "${BASH_SOURCE[0]}")/../tests/app/xvfb_lib.sh"
xvfb= wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

# Each variant: a name, then what it leaves out ("-" for nothing).
case $what in
drag) variants="whole:- schedule:schedule choice:choice outlines:outlines" ;;
layout) variants="whole:- plain:threads flush:flush panebands:panebands" ;;
startup) variants="whole:- plain:threads touch:touch" ;;
latency) variants="whole:- plain:threads schedule:schedule choice:choice outlines:outlines" ;;
*) echo "unknown: $what" >&2; exit 1 ;;
esac
if [ "$what" = startup ]; then
    start_xvfb 3840x2160
    start_window_manager openbox
fi

# The ratio field of a line that bench/floor's printComparison prints.
ratio_of() { grep -F "$1" | head -1 | awk '{for (i = 1; i < NF; i++) if ($i == "floor") {print $(i + 3); exit}}'; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# One run of a variant: prints "name ratio" (drag: also the plain path's, from the same run).
run_variant() {
    local name=$1 without=$2 out
    [ "$without" = - ] && without=
    case $what in
    drag)
        out=$(BRIVANE_WITHOUT=$without ${PIN:-} "$build/bench/figure/bench_figure" --4k 2>/dev/null)
        echo "$name $(echo "$out" | ratio_of 'threads')"
        if [ "$name" = whole ]; then echo "plain $(echo "$out" | ratio_of 'one pass')"; fi
        ;;
    layout)
        out=$(BRIVANE_WITHOUT=$without ${PIN:-} "$build/bench/app/brivane-layout-bench" 2>/dev/null)
        echo "$name $(echo "$out" | ratio_of 'both panes painted')"
        ;;
    startup)
        echo "$name $(first_frame "$build/app/brivane" "$without") $(first_frame "$build/bench/app/brivane-bare-label" "")" |
            awk '{printf "%s %.4f\n", $1, $2 / $3}'
        ;;
    latency)
        # bench/latency.sh itself, one run of each program on an X server of their own.
        BRIVANE_WITHOUT=$without bench/latency.sh "$build" 1 2>&1 | grep 'pointer motion' |
            awk -v name="$name" '{for (i = 1; i < NF; i++) if ($i == "floor") {print name, $(i + 3); exit}}'
        ;;
    esac
}

# Milliseconds from the start to the first frame Qt flushes (as bench/startup.sh).
first_frame() {
    local start pid seen log=$XDG_RUNTIME_DIR/log
    : >"$log"
    start=$EPOCHREALTIME
    BRIVANE_WITHOUT=$2 QT_LOGGING_RULES='qt.widgets.painting=true' QT_MESSAGE_PATTERN='%{message}' \
        QT_ACCESSIBILITY=0 ${PIN:-} "$1" >"$log" 2>&1 &
    pid=$!
    seen=$(timeout 10 tail -n +1 -f "$log" | grep -m1 '^Flushing' |
        { read -r _ && echo "$EPOCHREALTIME"; }) || true
    sleep 0.5
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v seen="$seen" -v start="$start" 'BEGIN {printf "%.2f\n", (seen - start) * 1000}'
}

results=$(mktemp)
read -ra list <<<"$variants"
for round in $(seq "$runs"); do
    # Each round starts with another variant, so that none always runs on a warmer machine.
    for k in "${!list[@]}"; do
        v=${list[$(((k + round) % ${#list[@]}))]}
        run_variant "${v%%:*}" "${v#*:}" | sed "s/^/$round /" >>"$results"
    done
done
python3 - "$results" "$what" "${PIN:-all cores}" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1]) if len(l.split()) == 3]
by = {}
for r, name, ratio in rows:
    by.setdefault(name, {})[int(r)] = float(ratio)
def quart(v):
    q = statistics.quantiles(v, n=4) if len(v) > 1 else [v[0]] * 3
    return q[0], statistics.median(v), q[2]
print(f"== {sys.argv[2]}, {sys.argv[3]}, {len(by.get('whole', {}))} runs")
for name, runs in by.items():
    lo, mid, hi = quart(list(runs.values()))
    print(f"{name:10s} ratio median {mid:6.3f}  quartiles {lo:6.3f} .. {hi:6.3f}")
whole = by.get('whole', {})
for name, runs in by.items():
    if name == 'whole':
        continue
    gains = [1 - whole[r] / runs[r] for r in runs if r in whole]
    lo, mid, hi = quart(gains)
    print(f"gain of the layer over {name:10s}: median {mid * 100:6.1f} %  quartiles {lo * 100:6.1f} .. {hi * 100:6.1f} %")
PY
rm -f "$results"
