#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# The whole Linux test suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
# real-window tests and a short run of every fuzz target included, in build-sanitize/.
# Needs clang-14 and libclang-rt-14-dev beside the usual test packages. Lean on purpose:
# -O1 with line tables only, no benchmarks. No precompiled headers: clang writes the clone's
# absolute paths into them, so every file that used one would miss ccache in a fresh clone.
# Usage: tools/sanitize.sh [extra ctest arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
compiler=$(command -v clang++-14 || command -v clang++)

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DZARVEL_BUILD_BENCH=OFF -DZARVEL_SANITIZE=ON -DZARVEL_FUZZ=ON \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
cmake --build "$build"

# The suppressions name system libraries only: our own leaks must fail the run.
export LSAN_OPTIONS="suppressions=$root/tools/sanitize/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure "$@"
