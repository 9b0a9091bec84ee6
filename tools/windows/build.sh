#!/usr/bin/env bash
# Builds Zarvel for 64-bit Windows into build-windows/ (its tests run under Wine with
# `ctest --test-dir build-windows`). Builds the cached Qt for Windows first when it is
# missing: 30-40 minutes on two cores, once. Run from anywhere, after the Linux build
# (build/) whose zarvel-cli the Windows one is compared with.
#   tools/windows/build.sh [EXTRA CMAKE ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
qt=$("$top/tools/windows/build-qt.sh")
linux_cli=$top/build/game/zarvel-cli
cmake -S "$top" -B "$top/build-windows" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/tools/windows/mingw-toolchain.cmake" \
  -DZARVEL_WINDOWS_QT="$qt" \
  -DZARVEL_LINUX_CLI="$([ -x "$linux_cli" ] && echo "$linux_cli")" \
  -DZARVEL_BUILD_TESTS=ON \
  "$@"
cmake --build "$top/build-windows"
