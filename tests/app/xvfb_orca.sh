#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a pupil with a screen reader meets it: Orca on a real X server, under a window
# manager, with the accessibility bus. A round of Tab speaks both texts; Space on the forward
# step button speaks the new state ("Réponse 1"), and so do Page Down and Page Up, anywhere;
# the arrow keys read a pane line by line; the
# figure says which point its letter selected, and where the arrows took it. Orca needs no speech server for this: its
# debug file has every phrase it would speak as a "SPEECH OUTPUT:" line (orca_run.py starts it).
set -u
brivane=$1
out=${2:-.}
source "$(dirname "$0")/xvfb_lib.sh"

command -v orca >/dev/null || fail "orca is not installed (deps/test-packages.txt)"

# A new user of its own, so that no settings of the machine's users come in.
home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache LANG=C.UTF-8
log=$out/orca-speech.log
rm -f "$log"

start_xvfb
trap 'kill $app $orca $wm 2>/dev/null; stop_accessibility_bus; kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
app= orca= wm=
start_accessibility_bus
start_window_manager openbox

# With the interpreter Orca's own launcher names, which has Orca's modules.
interpreter=$(sed -n '1s/^#! *//p' "$(command -v orca)")
"${interpreter:-/usr/bin/python3}" "$(dirname "$0")/orca_run.py" "$log" >"$out/orca.out" 2>&1 &
orca=$!

spoken() { grep -a 'SPEECH OUTPUT:' "$log" 2>/dev/null | sed "s/.*SPEECH OUTPUT: '//; s/'[ {].*//"; }
# Waits up to $1 tenths of a second for Orca to have spoken a line matching $2 (grep -E).
wait_spoken() {
    local tenths=$1 pattern=$2
    for _ in $(seq "$tenths"); do spoken | grep -qE "$pattern" && return 0; sleep 0.1; done
    return 1
}
wait_spoken 200 'Screen reader on' || fail "Orca did not start"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$brivane" &
app=$!
wait_window
# The window manager may map the window before it takes the focus: ask until Orca hears it.
for _ in $(seq 5); do
    xdotool windowactivate --sync "$win" windowfocus --sync "$win" 2>/dev/null
    wait_spoken 30 '^Figure' && break
done
spoken | grep -qE '^Figure' || fail "Orca never heard the window's first control; it said: $(spoken | tr '\n' '|')"

# What Orca finds on the bus: the labels are labels, and label the panes they stand beside.
tree=$("$interpreter" "$(dirname "$0")/atspi_tree.py" Brivane) || fail "Brivane is not on the accessibility bus"
for expected in "label 'Construction' label-for -> 'Construction'" \
    "label 'Observations' label-for -> 'Observations'" \
    "text 'Construction' labelled-by -> 'Construction'" \
    "text 'Observations' labelled-by -> 'Observations'" \
    "frame 'Brivane (1)'" "image 'Figure'" "push button 'Suivant'"; do
    echo "$tree" | grep -qF -- "$expected" || fail "not on the bus: $expected; found:
$tree"
done

# The figure from the keyboard: a letter selects a point, an arrow moves it, and Orca says where.
xdotool key f
wait_spoken 50 'F : x = −5,42 ; y = 1,33' || fail "selecting F was not spoken"
xdotool key Right
wait_spoken 50 'F : x = −5,32 ; y = 1,33' || fail "moving F was not spoken"
xdotool key Escape

# One round of Tab, from the figure to the forward step button, one key at a time.
for _ in $(seq 8); do
    before=$(spoken | wc -l)
    xdotool key Tab
    for _ in $(seq 30); do [ "$(spoken | wc -l)" -gt $((before + 1)) ] && break; sleep 0.1; done
    spoken | tail -1 | grep -q '^Suivant' && break
done
spoken | tail -1 | grep -q '^Suivant' || fail "Tab never reached Suivant; Orca said: $(spoken | tr '\n' '|')"
spoken | grep -q "On se donne un quadrilatère ABCD" || fail "the construction text was not spoken"
spoken | grep -q "Si le quadrilatère n'est pas croisé" || fail "the observation text was not spoken"
spoken | grep -qE '^Construction' || fail "the construction pane was not named"

xdotool key space
wait_spoken 50 'Réponse 1' || fail "the step was not spoken; Orca said: $(spoken | tail -3 | tr '\n' '|')"
xdotool key space
wait_spoken 50 'Question 2' || fail "the second step was not spoken"

# The step renamed the observation pane's label: the pane and its relation follow on the bus.
now=$("$interpreter" "$(dirname "$0")/atspi_tree.py" Brivane) || fail "Brivane left the bus"
echo "$now" | grep -qF -- "text 'Question' labelled-by -> 'Question'" ||
    fail "the observation pane does not follow its label; found:
$now"

# Back to the observation pane, and down one line: Orca reads the line the arrow key reached.
xdotool key shift+Tab
# Orca 48 keeps the label it first read for a control (for up to a minute, whatever
# name-changed events say), so it says the pane's former label, "Observations", before the
# name the bus gives now, checked just above; Orca 43 reads the label as it stands.
wait_spoken 50 '^(Observations )?Question read only text' ||
    fail "the observation pane is not named by its label"
xdotool key Down
wait_spoken 50 '^obtenus \(images' || fail "Down did not read the next line"
# A presenter's remote: Page Down and Page Up step from wherever the keyboard is, and the step
# is spoken as for a click.
xdotool key Next
wait_spoken 50 'Réponse 2' || fail "Page Down's step was not spoken; Orca said: $(spoken | tail -3 | tr '\n' '|')"
said=$(spoken | grep -c 'Question 2')
xdotool key Prior
for _ in $(seq 50); do [ "$(spoken | grep -c 'Question 2')" -gt "$said" ] && break; sleep 0.1; done
[ "$(spoken | grep -c 'Question 2')" -gt "$said" ] || fail "Page Up's step was not spoken"

echo "On the accessibility bus:"
echo "$tree"
echo "Orca said:"
spoken | sed 's/^/  /'
echo "1 passed, 0 failed"
