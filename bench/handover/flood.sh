#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The hand-over under a flood of senders of the same user that connect, send 64 KB and
# hang, measured on the real editor (offscreen, private lock folder):
#  1. resident memory before and after 5,000 such senders (after they are dropped);
#  2. under `ulimit -n 1024`: the editor's CPU time while 1,500 are held, and how long a
#     real hand-over takes meanwhile (its sender gives up after 3 s);
#  3. how soon platform::handOver gives up when nobody listens (asked for 300 ms).
#   bench/handover/flood.sh [BUILD_DIR]     (default build; ZARVEL=... picks another editor)
# Needs the targets zarvel and zarvel_handover_flood built in BUILD_DIR.
set -euo pipefail
build=${1:-build}
zarvel=${ZARVEL:-$build/game/zarvel}
flood=$build/tests/zarvel_handover_flood
[ -x "$zarvel" ] && [ -x "$flood" ] || { echo "build zarvel and zarvel_handover_flood first"; exit 2; }
work=$(mktemp -d)
editor=
stop() {
  if [ -n "$editor" ]; then kill "$editor" 2>/dev/null || true; wait "$editor" 2>/dev/null || true; fi
  editor=
}
trap 'stop; rm -rf "$work"' EXIT

start() {  # start [ULIMIT_N]
  rm -rf "$work/runtime"; mkdir -m 700 "$work/runtime"
  if [ -n "${1:-}" ]; then
    ( ulimit -n "$1"; exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$zarvel" ) \
      >"$work/editor.log" 2>&1 &
  else
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$zarvel" >"$work/editor.log" 2>&1 &
  fi
  editor=$!
  for _ in $(seq 200); do [ -S "$work/runtime/zarvel.socket" ] && break; sleep 0.05; done
  sleep 1  # settled
}
rss_mb() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$editor/status"; }
cpu_ms() {  # utime + stime of the editor, in ms
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print ($12 + $13) * 1000 / hz }' \
    "/proc/$editor/stat"
}
{ printf 'SCHM\002'; head -c 292 /dev/zero; } > "$work/handed.wsc"

echo "editor: $zarvel"
start
before=$(rss_mb)
"$flood" "$work/runtime/zarvel.socket" --senders 5000 --bytes 65536 --connect-ms 8000 \
  --hold-ms 3000 | sed 's/^/  5000 senders: /'
sleep 3
echo "resident memory: ${before} MB before, $(rss_mb) MB after 5,000 senders were dropped"
stop

start 1024
cpu0=$(cpu_ms); t0=$(date +%s%N)
"$flood" "$work/runtime/zarvel.socket" --senders 1500 --bytes 65536 --connect-ms 2000 \
  --real "$work/handed.wsc" --hold-ms 1000 | sed 's/^/  1500 senders, ulimit -n 1024: /' || true
cpu1=$(cpu_ms); t1=$(date +%s%N)
kill -0 "$editor" 2>/dev/null && alive=alive || alive=DEAD
echo "CPU: $(( ${cpu1%.*} - ${cpu0%.*} )) ms of $(( (t1 - t0) / 1000000 )) ms wall while 1,500 were held (editor $alive)"
stop

"$flood" "$work/runtime/zarvel.socket" --give-up-ms 300 | sed 's/^/handOver with nobody listening (300 ms asked): /'
