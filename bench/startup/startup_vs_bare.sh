#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Start-up of the editor against a bare Qt window of as many widgets of each kind, seen from
# outside: zarvel_map_probe starts each program under a private Xvfb and times it to the
# MapNotify of its window, then reads its peak memory a second later. The two run in
# interleaved pairs; prints medians and the ratios editor / bare.
#
#   bench/startup/startup_vs_bare.sh [pairs [EDITOR ARGS...]]      (default 11)
#   bench/startup/startup_vs_bare.sh 11 --language de      (with a translation loaded)
#
# Targets: start-up <= 1.15 x bare, peak memory <= 1.1 x bare.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
pairs="${1:-11}"
shift || true
editor_args=("$@")
probe="$root/build/bench/zarvel_map_probe"
editor="$root/build/game/zarvel"
bare="$root/build/bench/zarvel_bare_window"
for p in "$probe" "$editor" "$bare"; do [[ -x "$p" ]] || { echo "missing $p (build first)" >&2; exit 1; }; done

source "$root/tools/private-x.sh"
private_x_start

# The editor runs from a complete game folder, so that no warning holds it up.
game="$work/game"
private_x_game "$game"
cp "$editor" "$game/zarvel"
editor="$game/zarvel"

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# A first start of each warms the disk cache and the font cache.
"$probe" "$editor" "${editor_args[@]}" >/dev/null
"$probe" "$bare" >/dev/null
: >"$work/editor"; : >"$work/bare"
for _ in $(seq "$pairs"); do
  "$probe" "$editor" "${editor_args[@]}" >>"$work/editor"
  "$probe" "$bare" >>"$work/bare"
done

editor_ms=$(cut -d' ' -f1 "$work/editor" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
editor_kib=$(cut -d' ' -f2 "$work/editor" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare" | median)
awk -v em="$editor_ms" -v bm="$bare_ms" -v ek="$editor_kib" -v bk="$bare_kib" -v n="$pairs" 'BEGIN {
  printf "%d interleaved pairs, medians\n", n
  printf "start-up to MapNotify: editor %.1f ms, bare %.1f ms, ratio %.2f (target <= 1.15)\n", em, bm, em / bm
  printf "peak memory (VmHWM):   editor %.0f KiB, bare %.0f KiB, ratio %.2f (target <= 1.10)\n", ek, bk, ek / bk
}'
