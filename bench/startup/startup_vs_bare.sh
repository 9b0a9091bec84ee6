#!/usr/bin/env bash
# Start-up time (launch until the first frame is drawn) and peak memory of
# the editor against a bare Qt window of about as many widgets, under a
# private Xvfb. Prints medians and the ratios editor / bare. The processor
# time the program used up to its first frame is shown too: on a busy
# machine it varies far less than the wall-clock time.
#
#   bench/startup/startup_vs_bare.sh [zarvel] [zarvel_bare_window] [runs]
#
# Targets: start-up <= 1.2 x bare, peak memory <= 1.3 x bare.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
editor="$(realpath "${1:-$root/build/game/zarvel}")"
bare="$(realpath "${2:-$root/build/bench/zarvel_bare_window}")"
runs="${3:-20}"
for p in "$editor" "$bare"; do [[ -x "$p" ]] || { echo "missing $p (build first)" >&2; exit 1; }; done

source "$root/tools/private-x.sh"
private_x_start
export ZARVEL_REPORT_SHOWN=1

# The editor runs from a complete game folder, so that no warning holds it up.
game="$work/game"
private_x_game "$game"
cp "$editor" "$game/zarvel"
editor="$game/zarvel"

tick_ms=$((1000 / $(getconf CLK_TCK)))

# One launch: prints "<ms to first frame> <peak KiB> <processor ms>".
measure() {
  local program=$1 log="$work/out" start pid shown
  : >"$log"
  start=$(date +%s%3N)
  "$program" >"$log" 2>/dev/null &
  pid=$!
  for _ in $(seq 1000); do grep -q '^shown ' "$log" && break; sleep 0.01; done
  shown=$(awk '/^shown /{print $2; exit}' "$log")
  [[ -n "$shown" ]] || { kill "$pid"; echo "no first frame from $program" >&2; exit 1; }
  local peak cpu
  peak=$(awk '/^VmHWM:/{print $2}' "/proc/$pid/status")
  # utime and stime, the 12th and 13th fields after "pid (name)".
  cpu=$(sed 's/^.*) //' "/proc/$pid/stat" | awk -v t="$tick_ms" '{print ($12 + $13) * t}')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$((shown - start)) $peak $cpu"
}

least() { sort -n | head -n 1; }
median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# A first launch of each warms the disk cache and the font cache.
measure "$editor" >/dev/null
measure "$bare" >/dev/null
: >"$work/editor" ; : >"$work/bare"
for _ in $(seq "$runs"); do
  measure "$editor" >>"$work/editor"
  measure "$bare" >>"$work/bare"
done

editor_ms=$(cut -d' ' -f1 "$work/editor" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
editor_kib=$(cut -d' ' -f2 "$work/editor" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
editor_best=$(cut -d' ' -f1 "$work/editor" | least)
bare_best=$(cut -d' ' -f1 "$work/bare" | least)
editor_cpu=$(cut -d' ' -f3 "$work/editor" | median)
bare_cpu=$(cut -d' ' -f3 "$work/bare" | median)
awk -v em="$editor_ms" -v bm="$bare_ms" -v ek="$editor_kib" -v bk="$bare_kib" \
    -v ec="$editor_cpu" -v bc="$bare_cpu" -v eb="$editor_best" -v bb="$bare_best" \
    -v n="$runs" 'BEGIN {
  printf "runs: %d each, medians\n", n
  printf "start-up to first frame: editor %.1f ms, bare %.1f ms, ratio %.2f (target <= 1.20)\n", em, bm, em / bm
  printf "best start-up:           editor %.1f ms, bare %.1f ms, ratio %.2f\n", eb, bb, eb / bb
  printf "peak memory (VmHWM):     editor %.0f KiB, bare %.0f KiB, ratio %.2f (target <= 1.30)\n", ek, bk, ek / bk
  printf "processor time to frame: editor %.0f ms, bare %.0f ms, ratio %.2f\n", ec, bc, (bc > 0) ? ec / bc : 0
}'
