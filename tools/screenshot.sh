#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Screenshots of both pages of the real window under a private Xvfb, written
# to docs/screenshots/main-options.png and docs/screenshots/weapons.png, or, in
# another language, to main-options-CODE.png and weapons-CODE.png.
#
#   tools/screenshot.sh [path-to-zarvel] [output-folder] [language code]
#
# Needs xvfb, xdotool and ImageMagick (import).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "${1:-$root/build/game/zarvel}")"
out="${2:-$root/docs/screenshots}"
language="${3:-}"
suffix=""
args=()
if [[ -n "$language" ]]; then
  suffix="-$language"
  args=(--language "$language")
fi
[[ -x "$program" ]] || { echo "no program at $program (build it first)" >&2; exit 1; }
mkdir -p "$out"

source "$root/tools/private-x.sh"
private_x_start

# A complete game folder of its own, companions included, so every button is live.
game="$work/game"
private_x_game "$game"
mkdir -p "$game/_src_Duskwin"
touch "$game/#Mirkolt.exe" "$game/_src_Duskwin/duskwin.exe"
cp "$program" "$game/zarvel"
"$game/zarvel" "${args[@]}" >"$work/zarvel.log" 2>&1 &
private_x_track $!

window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zarvel v' | head -n 1)"
[[ -n "$window" ]] || { echo "the window did not show" >&2; cat "$work/zarvel.log" >&2; exit 1; }
sleep 0.5
import -window "$window" "$out/main-options$suffix.png"

# "Weapons" page switch: bOption(1) at 1950, 90 twips (15 to a pixel), its
# caption a little to the right of its round button.
xdotool mousemove --window "$window" 150 12 click 1
sleep 0.5
import -window "$window" "$out/weapons$suffix.png"

identify "$out/main-options$suffix.png" "$out/weapons$suffix.png"
