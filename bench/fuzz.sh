#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# Fuzzes each target for as long as asked, one after the other, from the seeds in the tree.
# What each run learns is kept in BUILD/fuzz-corpus/TARGET for the next run; a failing input
# is left in BUILD/fuzz-artifacts/ (keep it in tests/fuzz/corpus/TARGET once fixed).
# Usage: bench/fuzz.sh [SECONDS_EACH [BUILD [TARGET...]]]
#   BUILD: a build configured by tools/sanitize.sh (default build-sanitize).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$(cd "${2:-$root/build-sanitize}" && pwd)
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scheme_file arguments handover)
mkdir -p "$build/fuzz-artifacts"
status=0
for target in "${targets[@]}"; do
  program="$build/tests/fuzz/$target"
  if [ ! -x "$program" ]; then
    echo "$target: not built in $build" >&2
    status=1
    continue
  fi
  mkdir -p "$build/fuzz-corpus/$target"
  echo "== $target, ${seconds}s"
  log="$build/fuzz-artifacts/$target.log"
  rc=0
  "$program" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" \
    "$build/fuzz-corpus/$target" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1 || rc=$?
  grep -E '^(stat::|==[0-9]+==|SUMMARY)|broken:|artifact|DONE' "$log" || true
  if [ $rc -ne 0 ]; then
    echo "$target: failed ($rc), see $log" >&2
    status=1
  fi
done
exit $status
