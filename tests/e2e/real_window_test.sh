#!/usr/bin/env bash
# Drives the real editor in its own X server as a person would, then checks
# what landed in the scheme folder.
# Usage: real_window_test.sh ZARVEL_BINARY ZARVEL_CLI_BINARY
set -euo pipefail
zarvel=$1
cli=$2

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb xdotool)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

game=$work/game
schemes=$game/User/Schemes
mkdir -p "$schemes" "$work/runtime"
chmod 700 "$work/runtime"
cp "$zarvel" "$game/zarvel"

# A display number nobody holds.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$game/zarvel" >"$work/app.log" 2>&1 &
app_pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zarvel' | head -n 1)
[ -n "$win" ] || { echo "the window did not show"; cat "$work/app.log"; exit 1; }

# Twips of the window's layout to pixels inside the window (15 twips a pixel).
px() { echo $(( ($1) / 15 )); }
click_at() {  # twips x, twips y on the main-options page
  xdotool mousemove --window "$win" "$(px $((60 + $1)))" "$(px $((330 + $2)))" click 1
  sleep 0.3
}
save_random() { click_at $((1710 + 1207)) $((5970 + 247)); }
toggle() { click_at $(($1 + 90)) $((6000 + 97)); }  # a mode switch or Auto
N=5850 W=4320 O=5100 AUTO=7140

count() { find "$schemes" -maxdepth 1 -type f | wc -l; }

# The pointer over the window gives it the keyboard (no window manager here).
xdotool mousemove --window "$win" 300 30
xdotool key r
sleep 0.3
[ "$(count)" -eq 0 ] || { echo "R wrote a file"; exit 1; }

save_random
[ "$(count)" -eq 1 ] || { echo "Randomize & Save wrote $(count) files, expected 1"; exit 1; }

toggle $AUTO
sleep 0.5
toggle $AUTO
sleep 0.3
auto_files=$(count)
[ "$auto_files" -gt 10 ] || { echo "Auto wrote only $auto_files files"; exit 1; }
sleep 0.3
[ "$(count)" -eq "$auto_files" ] || { echo "Auto still writes after being unticked"; exit 1; }

toggle $N; save_random
toggle $O; save_random
toggle $N; toggle $W; save_random
toggle $O; save_random

kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""

fail=0
for f in "$schemes"/*; do
  name=$(basename "$f")
  size=$(stat -c %s "$f")
  [ "$size" -eq 297 ] || { echo "$name: $size bytes"; fail=1; }
  fp=$("$cli" fingerprint "$f" | cut -c1-8)
  [[ "$name" =~ ^~(D|N|NO|W|WO)_${fp}\.wsc$ ]] || { echo "$name: not named by its own fingerprint $fp"; fail=1; }
done
for prefix in D N NO W WO; do
  ls "$schemes" | grep -q "^~${prefix}_" || { echo "no ~${prefix}_ file"; fail=1; }
done
d_files=$(ls "$schemes" | grep -c '^~D_' || true)
[ "$d_files" -ge $((auto_files)) ] || { echo "expected $auto_files ~D_ files, found $d_files"; fail=1; }
[ $fail -eq 0 ] && echo "real window: $(count) files checked"
exit $fail
