# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the start-up benchmarks, which set Brivane against a bare program run by run.
# Source it; the caller defines run_once PROGRAM, which prints one line of figures.

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# alternate_runs RUNS BARE BRIVANE FILE: run_once on each program RUNS times, alternating which
# goes first so that neither always runs on a warmer machine; "bare ..." and "brivane ..."
# lines go to FILE.
alternate_runs() {
    local i who order
    for i in $(seq "$1"); do
        if ((i % 2)); then order="bare brivane"; else order="brivane bare"; fi
        for who in $order; do
            if [ "$who" = bare ]; then
                echo "bare $(run_once "$2")"
            else
                echo "brivane $(run_once "$3")"
            fi >>"$4"
        done
    done
}

# median_of WHO FIELD FILE: the median of that field over WHO's lines (the figures start at 2).
median_of() { awk -v who="$1" -v field="$2" '$1 == who {print $field}' "$3" | median; }

# variant_rounds RUNS FILE VARIANT...: RUNS rounds of the floor and each variant, each round
# starting with another, so that none always runs on a warmer machine; the caller defines
# run_floor and run_variant ENV (the variant's assignments, VAR=value separated by spaces),
# each printing one line of figures; "ROUND NAME FIGURES..." lines go to FILE. A variant is a
# name, or name:VAR=value,VAR=value.
variant_rounds() {
    local runs=$1 file=$2 round k v name env
    shift 2
    local all=(floor "$@")
    for round in $(seq "$runs"); do
        for k in "${!all[@]}"; do
            v=${all[$(((k + round) % ${#all[@]}))]}
            if [ "$v" = floor ]; then
                echo "$round floor $(run_floor)" >>"$file"
            else
                name=${v%%:*} env=
                [[ $v == *:* ]] && env=${v#*:}
                echo "$round $name $(run_variant "${env//,/ }")" >>"$file"
            fi
        done
    done
}
