# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run in CI:
#   stage NAME COMMAND [ARG]...   runs the command, saying every few minutes that it still runs
#                                 (a long build may print nothing for that long), and at its end
#                                 "== stage NAME: N s" (", failed (CODE)" when it failed); its
#                                 exit code is the command's
stage_beat=${BRIVANE_STAGE_BEAT:-180}
# Where the script's own output went when this was sourced: a stage's lines still reach it when
# the command's output is sent elsewhere.
exec {stage_out}>&1
stage() {
    local name=$1 start=$SECONDS rc=0 beat
    shift
    (
        # Waits in the shell itself, on a pipe nothing writes to, so that ending this subshell
        # leaves no sleep behind.
        until read -r -t "$stage_beat" <> <(:); do
            echo "== stage $name: still running after $((SECONDS - start)) s" >&"$stage_out"
        done
    ) &
    beat=$!
    "$@" || rc=$?
    kill "$beat" 2>/dev/null || true
    wait "$beat" 2>/dev/null || true
    if ((rc)); then
        echo "== stage $name: $((SECONDS - start)) s, failed ($rc)" >&"$stage_out"
    else
        echo "== stage $name: $((SECONDS - start)) s" >&"$stage_out"
    fi
    return $rc
}
