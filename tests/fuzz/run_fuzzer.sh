#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# One short, repeatable fuzzing run for the tests: the seeds in the tree, a fixed number of
# runs and a fixed seed; what it learns and any crash go to a scratch folder, not the tree.
# Usage: run_fuzzer.sh TARGET SEED_DIR RUNS
set -euo pipefail
target=$1 seeds=$2 runs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
if ! "$target" -runs="$runs" -seed=1 -max_len=4096 -print_final_stats=1 \
     -artifact_prefix="$work/" "$work/corpus" "$seeds"; then
  for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] || continue
    echo "input that failed ($crash), as hex:"
    od -An -tx1 "$crash" | head -40
  done
  exit 1
fi
