#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Builds Zarvel for 64-bit Windows into build-windows/; its tests run under Wine with
# `ctest --test-dir build-windows`. Run after the Linux build (build/), whose zarvel-cli
# the Windows one is compared with.
#   tools/windows/build.sh [--without-editor] [EXTRA CMAKE ARGS...]
# --without-editor: only the standard-library layers (core, generator, zarvel-cli.exe) and
# their tests, which need no Qt. Otherwise the cached Qt for Windows is built first when
# it is missing: about 16 minutes on two idle cores, once.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
qt=
editor=(-DZARVEL_BUILD_GUI=ON)
if [ "${1:-}" = --without-editor ]; then
  editor=(-DZARVEL_BUILD_GUI=OFF)
  shift
else
  qt=$("$top/tools/windows/build-qt.sh")
  editor+=(-DZARVEL_WINDOWS_QT="$qt")
fi
linux_cli=$top/build/game/zarvel-cli
# Another Qt (new build options) needs a fresh configure: CMake would keep finding the old one.
fresh=()
cached_qt=$(sed -n 's/^ZARVEL_WINDOWS_QT:[A-Z]*=//p' "$top/build-windows/CMakeCache.txt" 2>/dev/null || true)
if [ -n "$qt" ] && [ -n "$cached_qt" ] && [ "$cached_qt" != "$qt" ]; then fresh=(--fresh); fi
cmake "${fresh[@]}" -S "$top" -B "$top/build-windows" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/tools/windows/mingw-toolchain.cmake" \
  -DZARVEL_LINUX_CLI="$([ -x "$linux_cli" ] && echo "$linux_cli")" \
  -DZARVEL_BUILD_TESTS=ON \
  "${editor[@]}" "$@"
cmake --build "$top/build-windows"
