#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The hand-over under floods of senders of the same user, measured from outside on the real
# editor (offscreen, private lock folder). Senders connect one after another, each as soon
# as the editor takes it, for at most 60 s, and each sends a path of 64 KB; a real
# `zarvel FILE` is started when half of them have gone or 2 s into the flood, whichever
# comes first, the flood going on until it has ended, and its file is watched:
#  1. 5,000 senders that close: the editor's resident memory at the start, at its peak and
#     5 s after the senders went; the real start's load and exit;
#  2. the same with 5,000 senders that hang;
#  3. under `ulimit -n 1024`: 1,500 senders that hang, then held for 5 s: the editor's CPU
#     time over the flood and over the 5 s (and over 5 s with nobody sending, for the
#     editor's own timers), its descriptors, and the real start;
#  4. how soon platform::handOver gives up when nobody listens (asked for 300 ms).
#   bench/handover/flood.sh [BUILD_DIR]     (default build; ZARVEL=... picks another editor,
#                                            which is the real second start too)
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
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
socket=$work/runtime/zarvel.socket
for name in ready handed; do { printf 'SCHM\002'; head -c 292 /dev/zero; } > "$work/$name.wsc"; done

start() {  # start [ULIMIT_N]: ready once a file handed over has loaded
  rm -f "$socket"  # what a stopped editor left: its socket says nothing of the next one
  if [ -n "${1:-}" ]; then
    ( ulimit -n "$1"; exec "$zarvel" ) >"$work/editor.log" 2>&1 &
  else
    "$zarvel" >"$work/editor.log" 2>&1 &
  fi
  editor=$!
  for _ in $(seq 200); do [ -S "$socket" ] && break; sleep 0.05; done
  "$flood" "$socket" --senders 0 --real-zarvel "$zarvel" --real "$work/ready.wsc" --real-at 0 \
    | sed -n 's/^real: \(loaded\|exited\)/  ready: \1/p'
}
kib() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$editor/status"; }
cpu_ms() {  # utime + stime of the editor, in ms
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($12 + $13) * 1000 / hz) }' \
    "/proc/$editor/stat"
}
alive() { kill -0 "$editor" 2>/dev/null && echo "  the editor lives on" || { echo "  the editor DIED"; editor=; }; }
flood_() {
  "$flood" "$socket" --bytes 65536 --max-ms 60000 --editor "$editor" \
    --real-zarvel "$zarvel" --real "$work/handed.wsc" "$@"
}

echo "editor: $zarvel"
for hang in "" --hang; do
  start
  if [ -n "$hang" ]; then
    echo "2. 5,000 senders that send 64 KB and hang"
  else
    echo "1. 5,000 senders that send 64 KB and close"
  fi
  flood_ --senders 5000 $hang | sed 's/^/  /' || true
  sleep 5
  echo "  editor resident 5 s after the senders went: $(kib VmRSS) KiB, peak over it all $(kib VmHWM) KiB"
  alive
  stop
done

start 1024
echo "3. ulimit -n 1024: 1,500 senders that send 64 KB and hang, then held 5 s"
idle0=$(cpu_ms)
sleep 5
idle1=$(cpu_ms)
mkfifo "$work/hold"
cpu0=$(cpu_ms)
flood_ --senders 1500 --hang --hold <"$work/hold" >"$work/flood.out" &
flooder=$!
exec 3>"$work/hold"
for _ in $(seq 1200); do grep -q '^holding' "$work/flood.out" && break; kill -0 "$flooder" 2>/dev/null || break; sleep 0.05; done
cpu1=$(cpu_ms)
sleep 5
cpu2=$(cpu_ms)
exec 3>&-
wait "$flooder" || true
sed 's/^/  /' "$work/flood.out"
echo "  editor CPU: $((cpu1 - cpu0)) ms over the flood, $((cpu2 - cpu1)) ms over the 5 s held;" \
  "$((idle1 - idle0)) ms over 5 s before the flood, with nobody sending"
alive
stop

"$flood" "$socket" --give-up-ms 300 | sed 's/^/4. handOver with nobody listening (300 ms asked): /'
