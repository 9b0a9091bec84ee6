#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The real editor, offscreen, with a private lock folder, flooded by senders of the same
# user, each sending a path too long for one: first senders that close, then senders that
# hang, then senders that hang while the editor may hold no more than 1,024 descriptors.
# Each time a real `zarvel FILE` started in the middle of the flood loads its file and
# exits 0, the editor's resident memory stays within 16 MiB of where it started and comes
# back within 4 MiB of it once the senders have gone, and it holds no more descriptors
# than its places for senders.
#   handover_flood_test.sh ZARVEL ZARVEL_HANDOVER_FLOOD [SENDERS]
set -euo pipefail
zarvel=$1
flood=$2
senders=${3:-1500}
work=$(mktemp -d)
editor=
stop_editor() {
  if [ -n "$editor" ]; then
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
  fi
  editor=
}
trap 'stop_editor; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Under AddressSanitizer what is freed stays resident a while: memory tells nothing then.
measure_memory=yes
if grep -qa __asan_init "$zarvel"; then measure_memory=; fi
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
socket=$work/runtime/zarvel.socket
# Real schemes to hand over: "SCHM", version 2, 297 bytes in all.
for name in ready handed; do { printf 'SCHM\002'; head -c 292 /dev/zero; } > "$work/$name.wsc"; done

# A fresh editor (under `ulimit -n LIMIT` if given), ready once it has loaded a file handed
# over: its window is up then.
start_editor() {
  rm -f "$socket"  # what a stopped editor left: its socket says nothing of the next one
  if [ -n "${1:-}" ]; then
    ( ulimit -n "$1"; exec "$zarvel" ) &
  else
    "$zarvel" &
  fi
  editor=$!
  for _ in $(seq 200); do [ -S "$socket" ] && break; sleep 0.05; done
  [ -S "$socket" ] || fail "the editor did not listen"
  "$flood" "$socket" --senders 0 --real-zarvel "$zarvel" --real "$work/ready.wsc" --real-at 0 \
    >/dev/null || fail "the editor took no file at the start"
}

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$editor/status"; }

# flood_case NAME [FLOOD OPTIONS...]
flood_case() {
  local name=$1
  shift
  echo "== $name"
  local out
  out=$("$flood" "$socket" --senders "$senders" --bytes 65536 --editor "$editor" \
          --real-zarvel "$zarvel" --real "$work/handed.wsc" "$@") || { echo "$out"; fail "$name: the real start"; }
  echo "$out"
  local start growth most_fds start_fds
  read -r start growth < <(sed -n 's/^editor resident: \([0-9]*\) KiB at the start, peak [0-9]* KiB (+\(-\?[0-9]*\)).*/\1 \2/p' <<<"$out")
  [ -n "$start" ] || fail "$name: no figure for the editor's memory"
  read -r start_fds most_fds < <(sed -n 's/^editor descriptors: \([0-9]*\) at the start, at most \([0-9]*\)/\1 \2/p' <<<"$out")
  [ $((most_fds - start_fds)) -le 24 ] || fail "$name: the editor held $most_fds descriptors"
  kill -0 "$editor" 2>/dev/null || fail "$name: the editor died"
  [ -n "$measure_memory" ] || { echo "the editor lives on (memory not measured under AddressSanitizer)"; return; }
  [ "$growth" -le 16384 ] || fail "$name: resident memory grew by $growth KiB"
  local now=
  for _ in $(seq 100); do
    now=$(resident_kib)
    [ "$now" -le $((start + 4096)) ] && break
    sleep 0.1
  done
  [ "$now" -le $((start + 4096)) ] || fail "$name: resident memory stayed at $now KiB"
  echo "the editor is back at $now KiB and lives on"
}

start_editor
flood_case "senders that send and close"
stop_editor
start_editor
flood_case "senders that send and hang" --hang
stop_editor
start_editor 1024
flood_case "senders that hang, the editor under ulimit -n 1024" --hang
