#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The real editor, offscreen, with a private lock folder, flooded by senders of the same
# user that hang: a real hand-over still gets read, and the editor lives on.
#   handover_flood_test.sh ZARVEL ZARVEL_HANDOVER_FLOOD
set -euo pipefail
zarvel=$1
flood=$2
work=$(mktemp -d)
editor=
cleanup() {
  if [ -n "$editor" ]; then
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
# A real scheme to hand over: "SCHM", version 2, 297 bytes in all.
{ printf 'SCHM\002'; head -c 292 /dev/zero; } > "$work/handed.wsc"

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime "$zarvel" &
editor=$!
for _ in $(seq 200); do [ -S "$work/runtime/zarvel.socket" ] && break; sleep 0.05; done
[ -S "$work/runtime/zarvel.socket" ] || { echo "the editor did not listen"; exit 1; }

out=$("$flood" "$work/runtime/zarvel.socket" --senders 1500 --bytes 65536 --connect-ms 2000 \
        --real "$work/handed.wsc" --hold-ms 500) || { echo "$out"; echo "FAIL: not handed over"; exit 1; }
echo "$out"
grep -q '^real received' <<<"$out"
sleep 0.5
kill -0 "$editor" 2>/dev/null || { echo "FAIL: the editor died"; editor=; exit 1; }
echo "the editor lives on"
