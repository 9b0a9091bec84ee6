#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# The real editor worked with the keyboard alone, the pointer parked outside its window: an
# option box, a check box and the landscape-objects label on "Main options", the first
# weapon's amount on "Weapons", then Ctrl+S and a name; the saved file's bytes tell what
# arrived. Only real keys (XTEST), sent to whatever has the focus.
# The way to a control is found, not counted: Tab is pressed until the control with the
# focus, as a screen reader reads it over AT-SPI (keyboard_focus.py), has the wanted
# name, so a change of the Tab order does not break the test; a full round of Tab without
# it fails and lists the way taken.
# On the landscape-objects label Right raises the amount one step, as a left click does, and
# Space steps the kind, as a click with Shift does.
# Usage: keyboard_only_test.sh ZARVEL_PROGRAM ZARVEL_CLI
# Needs xvfb xdotool x11-utils at-spi2-core python3-pyatspi (Debian's /usr/bin/python3).
set -euo pipefail
zarvel=$1
cli=$2
top=$(cd "$(dirname "$0")/../.." && pwd)

source "$top/tools/private-x.sh"
source "$top/tests/e2e/window_driver.sh"
source "$top/tests/e2e/accessibility_bus.sh"
private_x_start
accessibility_bus_start
driver_game "$zarvel"

focus() { "$python" "$top/tests/e2e/keyboard_focus.py" "$app_pid" "$@"; }
tab_to() { focus tab-to "$1" || fail "cannot reach '$1' with Tab"; }
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

start_editor
xdotool mousemove 0 0
info=$(xwininfo -id "$win")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
[ "$x" -gt 0 ] && [ "$y" -gt 0 ] || fail "the pointer at 0,0 would lie inside the window"
focus_window
echo "start: focus on $(focus focused)"

# Main options.
tab_to "Turn time"
xdotool type --delay 40 45
tab_to "Show Sudden Death timer"
xdotool key space
tab_to "Landscape objects"
xdotool key Right Right space

# Weapons.
xdotool key ctrl+Tab
focus showing "Bazooka amount" || fail "Ctrl+Tab did not show the Weapons page"
tab_to "Bazooka amount"
xdotool type --delay 40 7

# Save as, answered by keys.
xdotool key ctrl+s
box=$(find_window '^Zarvel$') || fail "Ctrl+S showed no Save as box"
wait_until "[ \"\$(xdotool getwindowfocus)\" = $box ]" ||
  fail "the Save as box did not get the keyboard"
xdotool key ctrl+a
xdotool type --delay 20 keys
xdotool key Return
wait_until "[ -s '$schemes/keys.wsc' ]" || fail "Save as did not write keys.wsc"
file=$schemes/keys.wsc
"$cli" show --json "$file" >/dev/null || fail "the saved file is no scheme"

[ "$(byte_at "$file" 27)" -eq 45 ] || fail "turn time is $(byte_at "$file" 27), not 45"
[ "$(byte_at "$file" 8)" -eq 1 ] || fail "Show Sudden Death timer is $(byte_at "$file" 8), not 1"
# 12 (amount 1, nothing), two steps up: 20 (amount 3); one kind on: 21 (landmines).
[ "$(byte_at "$file" 22)" -eq 21 ] || fail "landscape objects are $(byte_at "$file" 22), not 21"
[ "$(byte_at "$file" 41)" -eq 7 ] || fail "Bazooka's amount is $(byte_at "$file" 41), not 7"
echo "keyboard only: option box, check box, landscape objects, weapon amount and Save as worked"

# Open, by keys: Ctrl+O, the file's path typed into the dialog, Enter; Save as then writes what
# was opened.
mkdir -p "$work/elsewhere"
cp "$file" "$work/elsewhere/other.wsc"
printf '\x63' | dd of="$work/elsewhere/other.wsc" bs=1 seek=27 conv=notrunc status=none
focus_window
xdotool key ctrl+o
dialog=$(find_window '^Open scheme$') || fail "Ctrl+O showed no file dialog"
wait_until "[ \"\$(xdotool getwindowfocus)\" = $dialog ]" ||
  fail "the file dialog did not get the keyboard"
xdotool type --delay 20 "$work/elsewhere/other.wsc"
xdotool key Return
focus_window
xdotool key ctrl+s
box=$(find_window '^Zarvel$') || fail "Ctrl+S showed no Save as box after Open"
wait_until "[ \"\$(xdotool getwindowfocus)\" = $box ]" ||
  fail "the Save as box did not get the keyboard"
xdotool key ctrl+a
xdotool type --delay 20 opened
xdotool key Return
wait_until "[ -s '$schemes/opened.wsc' ]" || fail "Save as did not write opened.wsc"
[ "$(byte_at "$schemes/opened.wsc" 27)" -eq 99 ] ||
  fail "the opened scheme's turn time is $(byte_at "$schemes/opened.wsc" 27), not 99"
echo "keyboard only: Open loaded a scheme from another folder"

# Copy scheme and Paste scheme, by keys, through the X clipboard: the copy taken before a
# change comes back whole.
focus_window
xdotool key ctrl+shift+c
xdotool key ctrl+Tab
focus showing "Turn time" || fail "Ctrl+Tab did not show the Main options page"
tab_to "Turn time"
xdotool type --delay 40 12
xdotool key ctrl+shift+v
xdotool key ctrl+s
box=$(find_window '^Zarvel$') || fail "Ctrl+S showed no Save as box after Paste"
wait_until "[ \"\$(xdotool getwindowfocus)\" = $box ]" ||
  fail "the Save as box did not get the keyboard"
xdotool key ctrl+a
xdotool type --delay 20 pasted
xdotool key Return
wait_until "[ -s '$schemes/pasted.wsc' ]" || fail "Save as did not write pasted.wsc"
cmp -s "$schemes/opened.wsc" "$schemes/pasted.wsc" ||
  fail "the pasted scheme is not the one copied (turn time $(byte_at "$schemes/pasted.wsc" 27))"
echo "keyboard only: Copy scheme and Paste scheme brought the copied scheme back"
