#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Runs a Windows program under Wine in a private prefix, quietly: the emulator that ctest
# and the scripts use for every Windows program.
#   tools/windows/wine-run.sh PROGRAM.exe [ARGS...]
#   tools/windows/wine-run.sh --settle    waits until the prefix's programs and server are gone
# WINEPREFIX, when set, chooses the prefix; otherwise one beside the Qt cache.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${ZARVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarvel}/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No prompts to install Mono or Gecko into a new prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=/usr/lib/wine/wine64
if [ "${1:-}" = --settle ]; then
  exec /usr/lib/wine/wineserver -w
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # One creator at a time: ctest may start several programs at once on a new prefix.
  exec 9>"$WINEPREFIX.lock"
  flock 9
  [ -f "$WINEPREFIX/system.reg" ] || { "$wine" wineboot --init >/dev/null 2>&1; /usr/lib/wine/wineserver -w; }
  flock -u 9
fi
exec "$wine" "$@"
