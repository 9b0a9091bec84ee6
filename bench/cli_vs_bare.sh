#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Times zarvel-cli generating 20,000 schemes against a bare loop that only writes 20,000
# files of 297 bytes the same way (temporary file + rename, no fsync), each run into a
# fresh folder, and prints both rates and their ratio.
# Usage: bench/cli_vs_bare.sh [BUILD_DIR] (default: build)
set -eu

build=${1:-build}
cli=$build/game/zarvel-cli
bare=$build/bench/zarvel_bare_writer
count=20000
for program in "$cli" "$bare"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build the targets zarvel-cli and zarvel_bare_writer first" >&2
    exit 1
  fi
done
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out

hyperfine --warmup 1 --runs 10 --style basic \
  --prepare "rm -rf '$out' && mkdir '$out'" \
  --export-csv "$work/times.csv" \
  -n zarvel-cli "'$cli' generate --count $count --seed 1 --out '$out'" \
  -n bare "'$bare' '$out' $count"

awk -F, -v count=$count '
  NR > 1 { mean[$1] = $2 }
  END {
    cli = count / mean["zarvel-cli"]; bare = count / mean["bare"]
    printf "zarvel-cli: %.0f files/s\n", cli
    printf "bare:       %.0f files/s\n", bare
    printf "ratio:      %.2f (target >= 0.8)\n", cli / bare
  }' "$work/times.csv"
