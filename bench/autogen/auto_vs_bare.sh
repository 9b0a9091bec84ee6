#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Automatic generation against the timer's own ceiling, under a private Xvfb:
# the real editor with "Auto" ticked by xdotool for N seconds, counting the
# files it saved, side by side with a bare Qt program whose one 1 ms timer
# only counts its ticks for the same N seconds. Prints the rates a second and
# the ratio editor / bare for each round and their median. Then real clicks
# on "Randomize" while Auto runs (zarvel_click_during_auto): how many ticks
# pass between the click reaching the X server and the window answering it.
#
#   bench/autogen/auto_vs_bare.sh [zarvel] [bench dir] [seconds] [rounds]
#
# Target: files a second >= 0.9 x bare ticks a second; a click answered
# within one tick.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
editor="$(realpath "${1:-$root/build/game/zarvel}")"
bench="$(realpath "${2:-$root/build/bench}")"
seconds="${3:-5}"
rounds="${4:-3}"
bare="$bench/zarvel_bare_ticker"
clicker="$bench/zarvel_click_during_auto"
for p in "$editor" "$bare" "$clicker"; do [[ -x "$p" ]] || { echo "missing $p (build first)" >&2; exit 1; }; done
source "$root/tools/private-x.sh"
private_x_start

game="$work/game"
schemes="$game/User/Schemes"
private_x_game "$game"
cp "$editor" "$game/zarvel"

now_ns() { date +%s%N; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$work/ratios"
printf '%-6s %12s %12s %8s\n' round "files/s" "bare ticks/s" ratio
for round in $(seq "$rounds"); do
  find "$schemes" -mindepth 1 -delete
  "$game/zarvel" >"$work/app.log" 2>&1 &
  app_pid=$!
  private_x_track "$app_pid"
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zarvel v' | head -n 1) || true
  [[ -n "$win" ]] || { echo "the editor did not show" >&2; exit 1; }
  sleep 1
  # The pointer rests on Auto's mark (7140, 6000 twips on the page at 60, 330).
  xdotool mousemove --sync --window "$win" $(((60 + 7140 + 90) / 15)) $(((330 + 6000 + 97) / 15))

  "$bare" "$seconds" >"$work/bare.out" &
  bare_pid=$!
  private_x_track "$bare_pid"
  start=$(now_ns)
  xdotool click 1
  sleep "$seconds"
  xdotool click 1
  stop=$(now_ns)
  wait "$bare_pid"
  sleep 0.2
  files=$(find "$schemes" -maxdepth 1 -type f -name '~*' | wc -l)
  read -r _ ticks _ ms <"$work/bare.out"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true

  awk -v f="$files" -v t0="$start" -v t1="$stop" -v k="$ticks" -v ms="$ms" -v r="$round" 'BEGIN {
    fr = f / ((t1 - t0) / 1e9); br = k / (ms / 1000);
    printf "%-6s %12.0f %12.0f %8.3f\n", r, fr, br, fr / br; print fr / br > "/dev/stderr" }' \
    2>>"$work/ratios"
done
ratio=$(median <"$work/ratios")
echo "median ratio files/s : bare ticks/s = $ratio (target >= 0.9)"

echo
echo "clicks on Randomize while Auto runs:"
"$clicker" 30 | tail -n 3
awk -v r="$ratio" 'BEGIN { exit !(r >= 0.9) }'
