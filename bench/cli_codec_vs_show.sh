#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Needs hyperfine (Debian: apt-get install hyperfine).
# Times zarvel-cli from outside: per file, `code` and `build` (from a code, from JSON, into
# a new file each run) against `show` of the same scheme; then `prune` of a folder of
# 100,000 generated schemes (removing all but 1,000 of them, and with --dry-run) against
# `ls -l` of that folder. Every prune run starts from a fresh copy, made outside the time.
# All files lie under WORK_DIR (default: a new folder in /tmp), on its file system.
# Usage: bench/cli_codec_vs_show.sh [BUILD_DIR [WORK_DIR]] (default: build)
set -eu

build=${1:-build}
cli=$(realpath "$build/game/zarvel-cli")
[ -x "$cli" ] || { echo "missing $cli: build the target zarvel-cli first" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 1; }
work=$(mktemp -d "${2:-${TMPDIR:-/tmp}}/zarvel-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

"$cli" generate --count 1 --seed 1 --out . >/dev/null
scheme=$(echo ./~*.wsc)
code=$("$cli" code "$scheme")
"$cli" show --json "$scheme" >scheme.json

echo "== per file: code and build against show ($(df -T . | awk 'NR == 2 { print $2 }'))"
hyperfine -N --warmup 20 --runs 500 --style basic --prepare "rm -f $work/out.wsc" \
  --export-csv per-file.csv \
  -n show "$cli show $scheme" \
  -n code "$cli code $scheme" \
  -n "build from code" "$cli build $code -o $work/out.wsc" \
  -n "build from JSON" "$cli build $work/scheme.json -o $work/out.wsc"
# Wall time, and the processor time (user + system) that a busy machine leaves alone.
awk -F, 'NR > 1 { gsub(/"/, "", $1); mean[$1] = $2; cpu[$1] = $5 + $6 }
  END {
    for (name in mean) if (name != "show")
      printf "%-16s %.2f ms (cpu %.2f ms), %.2f of show (cpu %.2f; target <= 1)\n", name,
             mean[name] * 1000, cpu[name] * 1000, mean[name] / mean["show"],
             cpu[name] / cpu["show"]
    printf "%-16s %.2f ms (cpu %.2f ms)\n", "show", mean["show"] * 1000, cpu["show"] * 1000
  }' per-file.csv

mkdir master
"$cli" generate --count 100000 --seed 1 --out master >/dev/null
files=$(ls master | wc -l)
echo "== prune of $files generated schemes, keeping 1,000, against ls -l of them"
hyperfine --warmup 1 --runs 5 --style basic \
  --prepare "rm -rf $work/folder && cp -a $work/master $work/folder && ls $work/folder >/dev/null" \
  --export-csv prune.csv \
  -n "ls -l" "ls -l $work/folder >/dev/null" \
  -n "prune --dry-run" "$cli prune $work/folder --keep 1000 --dry-run >/dev/null" \
  -n prune "$cli prune $work/folder --keep 1000 >/dev/null"
awk -F, 'NR > 1 { gsub(/"/, "", $1); mean[$1] = $2; cpu[$1] = $5 + $6 }
  END {
    printf "ls -l:           %.2f s (cpu %.2f s)\n", mean["ls -l"], cpu["ls -l"]
    printf "prune --dry-run: %.2f s (cpu %.2f s), %.2f of ls -l (cpu %.2f)\n",
           mean["prune --dry-run"], cpu["prune --dry-run"],
           mean["prune --dry-run"] / mean["ls -l"], cpu["prune --dry-run"] / cpu["ls -l"]
    printf "prune:           %.2f s (cpu %.2f s), %.2f of ls -l (cpu %.2f; target <= 1)\n",
           mean["prune"], cpu["prune"], mean["prune"] / mean["ls -l"], cpu["prune"] / cpu["ls -l"]
  }' prune.csv
