#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# The real editor as a screen reader meets it: started in a game folder where every command
# can work, in its own X server and its own session bus with the accessibility bus, its tree
# walked over AT-SPI by accessibility_walk.py on both pages.
# Usage: accessibility_test.sh ZARVEL_PROGRAM ZARVEL_CLI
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
touch "$game/#Mirkolt.exe"
mkdir -p "$game/_src_Duskwin"
touch "$game/_src_Duskwin/duskwin.exe"

# The weapon names as the companion knows them, from a scheme of its own.
head -c 297 /dev/zero >"$work/names.wsc"
printf 'SCHM\002' | dd of="$work/names.wsc" conv=notrunc status=none
"$cli" show --json "$work/names.wsc" | sed -n 's/.*"name": "\([^"]*\)".*/\1/p' >"$work/weapons"
[ "$(wc -l <"$work/weapons")" -eq 63 ] || fail "the companion did not name 63 weapons"

start_editor
# The pointer rests outside the window, so that no row is pointed at.
xdotool mousemove 0 0
"$python" "$top/tests/e2e/accessibility_walk.py" "$app_pid" "$work/weapons" ||
  fail "a screen reader does not find what it needs"
