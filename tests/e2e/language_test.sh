#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# The real editor in the players' languages, read as a screen reader reads it: on a system
# whose UI language is Polish, `--language de` gives German; started again without it, the
# system's Polish. language_check.py compares a few texts with resources/translations/.
# Usage: language_test.sh ZARVEL_PROGRAM
# Needs xvfb xdotool x11-utils at-spi2-core python3-pyatspi (Debian's /usr/bin/python3).
set -euo pipefail
zarvel=$1
top=$(cd "$(dirname "$0")/../.." && pwd)

source "$top/tools/private-x.sh"
source "$top/tests/e2e/window_driver.sh"
source "$top/tests/e2e/accessibility_bus.sh"
private_x_start
accessibility_bus_start
driver_game "$zarvel"

# LANGUAGE before the locale, as gettext reads them; LANG alone would say English.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8 LANGUAGE=pl

reads_in() {
  "$python" "$top/tests/e2e/language_check.py" "$app_pid" \
    "$top/resources/translations/zarvel_$1.ts" || fail "the window does not read in '$1'"
}

start_editor --language de
reads_in de
# The next start would hand over to this one and end.
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

start_editor
reads_in pl
