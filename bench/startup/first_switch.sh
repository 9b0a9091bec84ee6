#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The first switch to "Weapons" under a private Xvfb: zarvel_first_switch clicks the
# page's option button with xdotool in a fresh window, once per run, and times the
# release to the end of the repaint that shows the page. Prints every run and the
# median.
#
#   bench/startup/first_switch.sh [runs]      (default 11)
#
# Target: under 30 ms.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-11}"
probe="$root/build/bench/zarvel_first_switch"
[[ -x "$probe" ]] || { echo "missing $probe (build first)" >&2; exit 1; }

source "$root/tools/private-x.sh"
private_x_start

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$work/runs"
for run in $(seq "$runs"); do
  "$probe" >>"$work/runs"
  echo "run $run: $(tail -n 1 "$work/runs" | awk '{printf "release to painted %.1f ms, xdotool done to painted %.1f ms", $1, $2}')"
done
echo "median, release to painted: $(cut -d' ' -f1 "$work/runs" | median) ms (target < 30)"
