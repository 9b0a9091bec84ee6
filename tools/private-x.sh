# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Sourced by the scripts that drive the real window: a private X server, a
# private lock folder and a scratch folder, all gone when the script exits.
#   private_x_start        sets $work, DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR
#   private_x_track PID    ends PID on exit as well
#   private_x_game DIR     a game folder in DIR with User/Schemes/ and WA.exe
#   private_x_window_manager  starts openbox (Wine hands focus to new boxes only with one)
#   wait_until CONDITION [SECONDS]  polls CONDITION (a shell command) until it holds, for at
#                          most SECONDS (10); false when the time ran out

private_x_pids=()

# Waits for an outcome rather than a fixed time: quick on a quiet machine, patient on a busy
# one (a build beside it, the sanitizers).
wait_until() {
  local deadline=$(( ${EPOCHREALTIME/./} + ${2:-10} * 1000000 ))
  until eval "$1"; do
    (( ${EPOCHREALTIME/./} < deadline )) || return 1
    sleep 0.05
  done
}

private_x_cleanup() {
  local i
  for ((i = ${#private_x_pids[@]} - 1; i >= 0; i--)); do
    kill "${private_x_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}

private_x_track() { private_x_pids+=("$1"); }

private_x_start() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
    { echo "needs Xvfb and xdotool (apt-get install xvfb xdotool)" >&2; exit 1; }
  work=$(mktemp -d)
  trap private_x_cleanup EXIT
  # Xvfb picks a free display itself and writes its number once it listens. Without a reset
  # when its last client leaves, each program of a script meets the same server.
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  private_x_track $!
  wait_until '[[ -s "$work/display" ]]' || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
  # A client that gets in shows that the server answers; once, a program started at this
  # point could not connect, and the server's own words are what tell why.
  wait_until 'xprop -root >/dev/null 2>&1' ||
    { echo "Xvfb does not answer on $DISPLAY" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

private_x_window_manager() {
  command -v openbox >/dev/null || { echo "needs openbox (apt-get install openbox)" >&2; exit 1; }
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  private_x_track $!
  wait_until 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' ||
    { echo "openbox did not start" >&2; exit 1; }
}

private_x_game() {
  mkdir -p "$1/User/Schemes"
  touch "$1/WA.exe"
}
