#!/usr/bin/env bash
# Screenshots of both pages of the real window under a private Xvfb, written
# to docs/screenshots/main-options.png and docs/screenshots/weapons.png.
#
#   tools/screenshot.sh [path-to-zarvel] [output-folder]
#
# Needs xvfb, xdotool and ImageMagick (import).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "${1:-$root/build/game/zarvel}")"
out="${2:-$root/docs/screenshots}"
[[ -x "$program" ]] || { echo "no program at $program (build it first)" >&2; exit 1; }
mkdir -p "$out"

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 90 199); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null

# A complete game folder of its own, and a lock folder of its own so that a
# copy running elsewhere does not stop this one.
game="$work/game"
mkdir -p "$game/User/Schemes" "$game/_src_Duskwin" "$work/runtime"
chmod 700 "$work/runtime"
touch "$game/WA.exe" "$game/#Mirkolt.exe" "$game/_src_Duskwin/duskwin.exe"
cp "$program" "$game/zarvel"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$game/zarvel" >"$work/zarvel.log" 2>&1 &
app_pid=$!

window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zarvel v' | head -n 1)"
[[ -n "$window" ]] || { echo "the window did not show" >&2; cat "$work/zarvel.log" >&2; exit 1; }
sleep 0.5
import -window "$window" "$out/main-options.png"

# "Weapons" page switch: bOption(1) at 1950, 90 twips (15 to a pixel), its
# caption a little to the right of its round button.
xdotool mousemove --window "$window" 150 12 click 1
sleep 0.5
import -window "$window" "$out/weapons.png"

identify "$out/main-options.png" "$out/weapons.png"
