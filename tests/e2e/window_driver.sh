# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Sourced by the real-window tests after tools/private-x.sh: the editor in a game folder of
# its own, found by its caption, and a pointer that moves as a real mouse does.
#   driver_game PROGRAM    sets $game, $schemes and $program, a copy of PROGRAM in a game folder
#   run PROGRAM [ARGS...]  runs a program of the editor's system (under Wine for a .exe)
#   system_path PATH       PATH as the editor's system writes it (Z:\... under Wine)
#   start_editor [ARGS...] starts $program; sets $app_pid and $win, the main window
#   fail MESSAGE           ends the test, showing what the editor printed
#   (wait_until CONDITION [SECONDS] comes from tools/private-x.sh)
#   move_in WIN X Y        the pointer to X,Y inside WIN, in pixels
#   px TWIPS               pixels (15 twips a pixel)
#   find_window NAME       the first visible window whose name matches the pattern, waiting
#                          up to 30 seconds
#   window_gone ID         true once window ID is closed or hidden
#   focus_window           gives the main window the keyboard
#   input_box              gives the keyboard to the program's open box ("Zarvel")

driver_game() {
  # Players' folders have names of every kind: on Linux a name that is not UTF-8 (Latin-1,
  # as an old archive unpacks), elsewhere one beyond any single code page.
  if [[ $1 == *.exe ]]; then game=$work/'Игры Ω'; else game=$work/$'Spiele caf\xe9'; fi
  schemes=$game/User/Schemes
  mkdir -p "$schemes"
  program=$game/$(basename "$1")
  cp "$1" "$program"
  launcher=()
  if [[ $program == *.exe ]]; then
    launcher=(env -u QT_QPA_PLATFORM "$top/tools/windows/wine-run.sh")
    private_x_window_manager
    # Wine's desktop keeps the display it started with: one left by a program run without
    # this X server would take the window nowhere.
    "$top/tools/windows/wine-run.sh" --settle
    # A new prefix is made before the clock of the first wait starts.
    "$top/tools/windows/wine-run.sh" cmd /c exit 0
  fi
}

run() { "${launcher[@]}" "$@"; }

system_path() { if [[ $program == *.exe ]]; then echo "Z:${1//\//\\}"; else echo "$1"; fi; }

fail() { echo "FAIL: $*"; [ -f "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log"; exit 1; }

find_window() {
  local found= pattern=$1
  # A window that closes while xdotool looks at it makes it fail: look again.
  wait_until 'found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1); [ -n "$found" ]' 30 ||
    return 1
  echo "$found"
}

start_editor() {
  # One process, so that $app_pid is the editor's own.
  "${launcher[@]}" "$program" "$@" >>"$work/app.log" 2>&1 &
  app_pid=$!
  private_x_track "$app_pid"
  # The main window's caption carries the version; the program's boxes are titled "Zarvel"
  # alone.
  win=$(find_window '^Zarvel v') || fail "the window did not show"
}

px() { echo $(( ($1) / 15 )); }

move_in() {
  # xwininfo, not xdotool's geometry: that counts a window manager's frame twice.
  local info x y
  info=$(xwininfo -id "$1" 2>&1) || fail "no window $1 to point into: $info"
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  xdotool mousemove $((x + $2)) $((y + $3))
}

# Asks X about this one window: a search over all of them fails when another closes meanwhile.
window_gone() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 0
  [[ $info != *IsViewable* ]]
}

focus_window() { timeout 5 xdotool windowfocus --sync "$win" || fail "cannot focus the window"; }

input_box() {
  local box
  box=$(find_window '^Zarvel$') || fail "no box of the program's showed"
  timeout 5 xdotool windowfocus --sync "$box" || fail "cannot focus the program's box"
}
