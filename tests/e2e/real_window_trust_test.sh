#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Drives the real editor in its own X server with real keys and pointer moves:
# typing after the pointer moved on or after a reset must change nothing, a
# held R rolls once, Ctrl+Z and Ctrl+Y take a step back and make it again,
# "zarvel FILE" opens the file, and a second start hands its file to the
# running copy, which comes to the front. What the editor holds is read back
# through "Save as...".
# Usage: real_window_trust_test.sh ZARVEL_PROGRAM OTHER_WINDOW_PROGRAM
#   OTHER_WINDOW_PROGRAM: shows a window of another program, given a file
#   (the drag source of the other real-window test).
set -euo pipefail
zarvel=$1
other_program=$2
top=$(cd "$(dirname "$0")/../.." && pwd)

source "$top/tools/private-x.sh"
source "$top/tests/e2e/window_driver.sh"
private_x_start
driver_game "$zarvel"

# A version-2 scheme as the editor shows it (landscape byte 12), told apart
# by its turn time (byte 27).
make_scheme() {
  local file=$1 turn=$2
  head -c 297 /dev/zero >"$file"
  printf 'SCHM\002' | dd of="$file" conv=notrunc status=none
  printf "\\$(printf %03o 12)" | dd of="$file" bs=1 seek=22 conv=notrunc status=none
  printf "\\$(printf %03o 1)" | dd of="$file" bs=1 seek=26 conv=notrunc status=none
  printf "\\$(printf %03o "$turn")" | dd of="$file" bs=1 seek=27 conv=notrunc status=none
}
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
amount_offset() { echo $((41 + 4 * ($1 - 1))); }

# Twips inside the window; page coordinates start at 60, 330.
wpoint() { move_in "$win" "$(px "$1")" "$(px "$2")"; }
point() { wpoint $((60 + $1)) $((330 + $2)); }
# Input reaches the window in order: what it does is seen by the next outcome waited for
# (a file Save as writes).
click_at() { point "$1" "$2"; xdotool click 1; }
main_page() { wpoint $((90 + 90)) $((90 + 97)); xdotool click 1; }
weapons_page() { wpoint $((1950 + 90)) $((90 + 97)); xdotool click 1; }
type_keys() { xdotool type --delay 40 "$1"; }

# Weapon rows: column 1 from slot 1, 465 twips a row; a slot's Amount box and
# a point on its picture.
row_top() { echo $((420 + 465 * ($1 - 1))); }
amount_box() { click_at $((120 + 430 + 183)) $(($(row_top "$1") + 110 + 142)); }
point_at_row() { point $((120 + 200)) $(($(row_top "$1") + 225)); }

# "Save as..." through its input box; with a name it is typed over the
# proposal, without one the proposal is taken.
save_as() {
  main_page
  click_at $((8130 + 892)) $((5970 + 247))
  input_box
  if [ -n "${1:-}" ]; then
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
  fi
  xdotool key Return
  wait_until "! xdotool search --onlyvisible --name '^Zarvel\$' >/dev/null" || fail "input box stayed"
}
saved() { wait_until "[ -s '$schemes/$1.wsc' ]" || fail "Save as did not write $1.wsc"; echo "$schemes/$1.wsc"; }

# --- zarvel FILE: loaded as a drop, its name proposed by Save as.
make_scheme "$work/opened.wsc" 42
start_editor "$work/opened.wsc"
save_as
cmp -s "$work/opened.wsc" "$(saved opened)" || fail "zarvel FILE did not load the file"

# --- Digits typed after the pointer moved on to another row change nothing.
focus_window
weapons_page
point_at_row 3
amount_box 3                      # Mortar
type_keys 5
point_at_row 4                    # Hand Grenade, no click
type_keys 6
save_as pointed
file=$(saved pointed)
[ "$(byte_at "$file" "$(amount_offset 3)")" -eq 5 ] || fail "Mortar's amount is not 5"
for slot in $(seq 1 64); do
  [ "$slot" -eq 45 ] || [ "$slot" -eq 3 ] || [ "$(byte_at "$file" "$(amount_offset "$slot")")" -eq 0 ] ||
    fail "slot $slot's amount changed after the pointer moved on"
done

# --- Digits typed after "Reset all to 0" change nothing.
weapons_page
click_at $((8100 + 892)) $((5970 + 247))
type_keys 6
xdotool key space
save_as reset
file=$(saved reset)
for slot in $(seq 1 64); do
  [ "$slot" -eq 45 ] || [ "$(byte_at "$file" "$(amount_offset "$slot")")" -eq 0 ] ||
    fail "slot $slot's amount is not 0 after the reset and a typed 6"
done

# --- Holding R rolls once: one Ctrl+Z brings back the scheme from before.
save_as before_hold
focus_window
# Held until the X server has repeated it a few times, as the window sees them.
xev -id "$win" -event keyboard >"$work/held.log" 2>&1 &
watcher=$!
xdotool keydown r
wait_until '[ "$(grep -c "^KeyPress" "$work/held.log")" -ge 4 ]' ||
  fail "R held down was not repeated"
xdotool keyup r
kill "$watcher"
save_as held
cmp -s "$(saved before_hold)" "$(saved held)" && fail "holding R did not roll"
focus_window
xdotool key ctrl+z
save_as held_undone
cmp -s "$(saved before_hold)" "$(saved held_undone)" ||
  fail "one Ctrl+Z after holding R does not bring back the scheme before it"
focus_window
xdotool key ctrl+y
save_as held_redone
cmp -s "$(saved held)" "$(saved held_redone)" || fail "Ctrl+Y does not roll the scheme back in"

# --- Ctrl+Z inside a value box is the window's undo: all digits of the visit go.
point $((4260 + 3030 + 100)) $((4440 + 840 + 142))      # Turn time row
click_at $((4260 + 4440 + 217)) $((4440 + 840 + 142))
type_keys 99
xdotool key ctrl+z
save_as typed_undone
cmp -s "$(saved held_redone)" "$(saved typed_undone)" || fail "Ctrl+Z in a box did not undo all its digits"
focus_window
xdotool key ctrl+shift+z
save_as typed_redone
[ "$(byte_at "$(saved typed_redone)" 27)" -eq 99 ] || fail "Ctrl+Shift+Z did not redo the typing"

# --- A second start hands its file over; the running copy loads it and comes to the front.
make_scheme "$work/handed.wsc" 77
"$other_program" "$work/handed.wsc" >"$work/other.log" 2>&1 &
private_x_track $!
other_win=$(find_window '^Zarvel drag source$') || fail "the other program's window did not show"
# The hand-over comes on a socket of its own, in no order with the X input: the window
# taking the keyboard from the other program tells that the file was taken.
hand_over() {
  timeout 5 xdotool windowfocus --sync "$other_win" || fail "cannot focus the other window"
  timeout 10 "$program" "$1" || fail "the second start did not end at once"
  wait_until "[ \"\$(xdotool getwindowfocus)\" = \"\$win\" ]" ||
    fail "the running copy did not come to the front"
}
hand_over "$work/handed.wsc"
save_as
cmp -s "$work/handed.wsc" "$(saved handed)" || fail "the running copy did not load the handed file"

# --- A name that is not UTF-8 (Latin-1) is handed over byte for byte.
latin1=$work/$'caf\xe9.wsc'
make_scheme "$latin1" 55
hand_over "$latin1"
save_as
cmp -s "$latin1" "$(saved $'caf\xe9')" || fail "the running copy did not load a Latin-1 name handed over"

# --- A second start without a file ends quietly and leaves the running copy as it is.
timeout 10 "$program" || fail "a second start without a file did not end"
[ "$(xdotool search --onlyvisible --name '^Zarvel v' | wc -l)" -eq 1 ] || fail "a second window showed"

# --- A copy that was killed leaves its socket; the next start cleans it up and takes files.
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
[ -S "$XDG_RUNTIME_DIR/zarvel.socket" ] || fail "no socket left by the killed copy"
start_editor
make_scheme "$work/after_crash.wsc" 99
hand_over "$work/after_crash.wsc"
save_as
cmp -s "$work/after_crash.wsc" "$(saved after_crash)" || fail "no hand-over after a stale socket"

# --- A named pipe handed over gets the message at once; nothing hangs.
mkfifo "$work/pipe.wsc"
timeout 10 "$program" "$work/pipe.wsc" || fail "the second start did not end at once"
input_box
xdotool key Return
wait_until "! xdotool search --onlyvisible --name '^Zarvel\$' >/dev/null" || fail "the message stayed"
kill -0 "$app_pid" || fail "the editor ended"

echo "real window: typing, reset, held R, undo and redo, opening by name and hand-over checked"
