#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Drives the real editor in its own X server as a person would, then checks
# what landed in the scheme folder. A Windows editor (.exe) runs under Wine, with
# a window manager to hand the keyboard to each new box.
# Usage: real_window_test.sh ZARVEL_PROGRAM ZARVEL_CLI_PROGRAM DRAG_SOURCE_PROGRAM
set -euo pipefail
zarvel=$1
cli=$2
drag_source=$3
top=$(cd "$(dirname "$0")/../.." && pwd)

source "$top/tools/private-x.sh"
source "$top/tests/e2e/window_driver.sh"
private_x_start
driver_game "$zarvel"
case $zarvel in *.exe) windows=1 ;; *) windows=0 ;; esac
start_editor

# Twips of the main-options page, whose coordinates start at 60, 330 in the window.
point() { move_in "$win" "$(px $((60 + $1)))" "$(px $((330 + $2)))"; }
# Input reaches the window in order: what a click does is seen by the next outcome waited for.
click_at() { point "$1" "$2"; xdotool click 1; }
# One more generated file, however long a busy machine takes to write it.
save_random() {
  local before
  before=$(generated)
  click_at $((1710 + 1207)) $((5970 + 247))
  wait_until "[ \$(generated) -gt $before ]" || fail "Randomize & Save wrote nothing"
}
toggle() { click_at $(($1 + 90)) $(($2 + 97)); }  # a mode switch or Auto by its mark
N="5850 6000" W="4320 6000" O="5100 6000" D="4320 6270" AUTO="7140 6000"

generated() { find "$schemes" -maxdepth 1 -type f -name '~*' | wc -l; }
# Files of one mode; find reads the whole folder, so no pipe closes early under pipefail.
of_mode() { find "$schemes" -maxdepth 1 -type f -name "~${1}_*" | wc -l; }

# "Save as..." through its input box, typing the name and pressing Enter.
save_as() {
  click_at $((8130 + 892)) $((5970 + 247))
  input_box
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_until "[ -s '$schemes/$1.wsc' ]" || fail "Save as did not write $1.wsc"
  wait_until "! xdotool search --onlyvisible --name '^Zarvel\$' >/dev/null" || fail "input box stayed"
  saved=$((saved + 1))
}
saved=0

# Each way of rolling must change the scheme in the editor; only Save as
# shows what the editor holds, and once its file is there the keys before it were handled.
save_as start
focus_window
xdotool key r
save_as rolled
[ "$(generated)" -eq 0 ] || fail "R wrote a file"
cmp -s "$schemes/start.wsc" "$schemes/rolled.wsc" && fail "R did not randomize"

focus_window
xdotool key shift+r
save_as shifted
cmp -s "$schemes/rolled.wsc" "$schemes/shifted.wsc" && fail "Shift+R did not randomize"

# R typed into an option box (turn time): the box refuses the letter, the
# window still randomizes.
point $((4260 + 3030 + 100)) $((4440 + 840 + 142))
click_at $((4260 + 4440 + 217)) $((4440 + 840 + 142))
focus_window
xdotool key r
save_as boxed
cmp -s "$schemes/shifted.wsc" "$schemes/boxed.wsc" && fail "R in an option box did not randomize"

save_random
[ "$(generated)" -eq 1 ] || fail "Randomize & Save wrote $(generated) files, expected 1"

# D is an indicator: a click on it changes nothing.
toggle $D
save_random
[ "$(of_mode D)" -eq 2 ] || fail "a click on D changed the mode"

toggle $AUTO
wait_until "[ \$(generated) -gt 12 ]" || fail "Auto wrote only $(generated) files"
toggle $AUTO
# Once Save as has written, the untick before it was handled: from then on only
# Randomize & Save adds a file.
save_as unticked
auto_files=$(generated)
save_random
[ "$(generated)" -eq $((auto_files + 1)) ] || fail "Auto still writes after being unticked"

toggle $N; save_random
toggle $O; save_random
toggle $N; toggle $W; save_random
toggle $O; save_random

# Ctrl+O under Wine shows Windows' own file dialog, which no Linux test sees (there Qt's
# stands in, driven by keyboard_only_test.sh). A name is typed into it and Enter pressed; Save as
# then writes what the editor holds. The schemes are version 2, so a load keeps every byte.
if [ $windows -eq 1 ]; then
  # Types TEXT into the dialog and presses KEY.
  open_dialog() {
    focus_window
    xdotool key ctrl+o
    dialog=$(find_window '^Open scheme$') || fail "Ctrl+O showed no file dialog"
    wait_until "[ \"\$(xdotool getwindowfocus)\" = $dialog ]" ||
      fail "the file dialog did not get the keyboard"
    xdotool type --delay 20 "$1"
    xdotool key "$2"
    wait_until "window_gone $dialog" || fail "the file dialog stayed after '$1' and $2"
  }
  mapfile -t auto < <(find "$schemes" -maxdepth 1 -type f -name '~D_*')
  [ ${#auto[@]} -ge 3 ] || fail "only ${#auto[@]} ~D_ files to open"
  for f in "${auto[@]:0:3}"; do
    [ "$(head -c 5 "$f")" = $'SCHM\x02' ] || fail "$(basename "$f") is no version-2 scheme"
  done
  elsewhere="$work/other folder"
  mkdir "$elsewhere"
  cp "${auto[1]}" "$elsewhere/far.wsc"
  cp "${auto[2]}" "$elsewhere/also.wsc"
  # A bare name is found only in the folder the dialog starts in: first the scheme folder, as
  # nothing was loaded yet...
  open_dialog "$(basename "${auto[0]}")" Return
  save_as opened-here
  cmp -s "${auto[0]}" "$schemes/opened-here.wsc" ||
    fail "Open did not load a scheme from the scheme folder"
  open_dialog "$(system_path "$elsewhere/far.wsc")" Return
  save_as opened-far
  cmp -s "$elsewhere/far.wsc" "$schemes/opened-far.wsc" ||
    fail "Open did not load a scheme by its path"
  # ...then the folder of the file opened last.
  open_dialog also.wsc Return
  save_as opened-again
  cmp -s "$elsewhere/also.wsc" "$schemes/opened-again.wsc" ||
    fail "Open did not start in the folder of the file opened last"
  # Escape with another scheme's path typed in.
  open_dialog "$(system_path "$elsewhere/far.wsc")" Escape
  save_as cancelled
  cmp -s "$elsewhere/also.wsc" "$schemes/cancelled.wsc" || fail "a cancelled Open changed the scheme"
fi

# Drags FILE from another program's window onto the editor. The drag source stays until
# end_drag, after what the drop led to has been seen: the editor may still be fetching the
# dropped names from it when it hears that the drop is done.
drag_in() {
  run "$drag_source" "$1" >"$work/drag.log" 2>&1 &
  private_x_track $!
  source_win=$(find_window '^Zarvel drag source$') || fail "the drag source did not show"
  move_in "$source_win" 100 50
  xdotool mousedown 1
  # Not -x: a Windows drag source ends its lines with CR LF.
  wait_until "grep -q '^dragging' '$work/drag.log'" || fail "the drag did not start"
  for step in 1 2 3 4 5 6 7 8; do
    move_in "$win" $((40 * step)) $((30 * step))
  done
  move_in "$win" 400 300
  wait_until "grep -q '^accepted' '$work/drag.log'" || fail "the editor did not take the drag"
  xdotool mouseup 1
  wait_until "grep -q '^dropped' '$work/drag.log'" || fail "the drop did not finish"
}

# Ends the drag source, so that the next one's window is the only one of that name.
end_drag() {
  xdotool windowkill "$source_win"
  wait_until "! xdotool search --onlyvisible --name '^Zarvel drag source\$' >/dev/null" ||
    fail "the drag source stayed"
}

# A scheme dragged from another program's window onto the editor is what it then saves.
dropped=$(find "$schemes" -maxdepth 1 -type f -name '~WO_*' | head -n 1)
cp "$dropped" "$work/drop me.wsc"
drag_in "$work/drop me.wsc"
save_as dropped
end_drag
cmp -s "$work/drop me.wsc" "$schemes/dropped.wsc" || fail "the dropped scheme did not load"

# A name that is not UTF-8 (Latin-1, as old archives unpack on Linux) loads as well: the
# file manager sends the name's own bytes.
if [ $windows -eq 0 ]; then
  latin1=$work/$'caf\xe9.wsc'
  cp "$(find "$schemes" -maxdepth 1 -type f -name '~NO_*' | head -n 1)" "$latin1"
  drag_in "$latin1"
  ! xdotool search --onlyvisible --name '^Zarvel$' >/dev/null ||
    fail "the scheme with a Latin-1 name was refused"
  save_as latin1
  end_drag
  cmp -s "$latin1" "$schemes/latin1.wsc" || fail "the scheme with a Latin-1 name did not load"
fi

# A second start given a file hands it to the running copy, which loads it and comes to the
# front, and ends without a window of its own.
handed=$work/handed.wsc
cp "$(find "$schemes" -maxdepth 1 -type f -name '~N_*' | head -n 1)" "$handed"
handed_arg=$(system_path "$handed")
run "$drag_source" "$handed" >"$work/drag.log" 2>&1 &
private_x_track $!
other_win=$(find_window '^Zarvel drag source$') || fail "the other program's window did not show"
timeout 5 xdotool windowfocus --sync "$other_win" || fail "cannot focus the other window"
timeout 30 "${launcher[@]}" "$program" "$handed_arg" >>"$work/app.log" 2>&1 ||
  fail "the second start did not end"
# Under Wine the X window manager, not Windows' rule for who may take the front, decides.
if [ $windows -eq 0 ]; then
  wait_until "[ \"\$(xdotool getwindowfocus)\" = \"$win\" ]" || fail "the running copy did not come to the front"
fi
[ "$(xdotool search --onlyvisible --name '^Zarvel v' | wc -l)" -eq 1 ] || fail "a second window showed"
xdotool windowkill "$other_win"
save_as handed
cmp -s "$handed" "$schemes/handed.wsc" || fail "the running copy did not load the handed file"

kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

status=0
for f in "$schemes"/*; do
  size=$(stat -c %s "$f")
  [ "$size" -eq 297 ] || { echo "$(basename "$f"): $size bytes"; status=1; }
done
# One call names every generated file by the fingerprint of what it holds.
while read -r fp path; do
  name=$(basename "$path")
  [[ "$name" =~ ^~(D|N|NO|W|WO)_${fp}\.wsc$ ]] || { echo "$name: not named by its fingerprint $fp"; status=1; }
done < <("$cli" fingerprint -- "$schemes"/~*)
for prefix in D N NO W WO; do
  [ "$(of_mode "$prefix")" -gt 0 ] || { echo "no ~${prefix}_ file"; status=1; }
done
for prefix in N NO W WO; do
  [ "$(of_mode "$prefix")" -eq 1 ] || { echo "expected one ~${prefix}_ file"; status=1; }
done
[ $status -eq 0 ] && echo "real window: $(generated) generated files and $saved saved schemes checked"
exit $status
