#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Processor time of the idle editor (only the lucky-number watcher ticking)
# against a bare Qt program with one 1 ms timer, both shown under a private
# Xvfb and measured over the same 10 seconds from utime + stime in
# /proc/<pid>/stat. Prints both in milliseconds and the ratio for each round
# and the median ratio.
#
#   bench/autogen/idle_vs_bare.sh [zarvel] [bench dir] [rounds]
#
# Target: editor <= 1.2 x bare.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
editor="$(realpath "${1:-$root/build/game/zarvel}")"
bench="$(realpath "${2:-$root/build/bench}")"
rounds="${3:-3}"
window_s=10
bare="$bench/zarvel_bare_ticker"
for p in "$editor" "$bare"; do [[ -x "$p" ]] || { echo "missing $p (build first)" >&2; exit 1; }; done
source "$root/tools/private-x.sh"
private_x_start

game="$work/game"
private_x_game "$game"
cp "$editor" "$game/zarvel"

tick_ms=$((1000 / $(getconf CLK_TCK)))
# utime + stime in milliseconds: the 12th and 13th fields after "pid (name)".
cpu_ms() { sed 's/^.*) //' "/proc/$1/stat" | awk -v t="$tick_ms" '{print ($12 + $13) * t}'; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$work/ratios"
printf '%-6s %10s %10s %8s\n' round "editor ms" "bare ms" ratio
for round in $(seq "$rounds"); do
  "$game/zarvel" >"$work/app.log" 2>&1 &
  app_pid=$!
  private_x_track "$app_pid"
  "$bare" $((window_s + 6)) >/dev/null &
  bare_pid=$!
  private_x_track "$bare_pid"
  timeout 20 xdotool search --sync --onlyvisible --name '^Zarvel v' >/dev/null
  timeout 20 xdotool search --sync --onlyvisible --name '^Bare ticker$' >/dev/null
  sleep 2  # past start-up
  editor0=$(cpu_ms "$app_pid"); bare0=$(cpu_ms "$bare_pid")
  sleep "$window_s"
  editor1=$(cpu_ms "$app_pid"); bare1=$(cpu_ms "$bare_pid")
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
  wait "$bare_pid" || true
  awk -v e=$((editor1 - editor0)) -v b=$((bare1 - bare0)) -v r="$round" 'BEGIN {
    printf "%-6s %10d %10d %8.3f\n", r, e, b, e / b; print e / b > "/dev/stderr" }' 2>>"$work/ratios"
done
ratio=$(median <"$work/ratios")
echo "median ratio editor : bare = $ratio over ${window_s} s (target <= 1.2)"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.2) }'
