#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Unpacks the Windows release zip as a player would, beside a WA.exe in a fresh Wine
# prefix, checks what it holds, and drives the zarvel.exe it brought through the
# real-window test, Open through Windows' own file dialog (Wine's) included.
# Usage: windows_zip_test.sh ZIP LINUX_ZARVEL_CLI DRAG_SOURCE_PROGRAM
set -euo pipefail
zip=$1
cli=$2
drag_source=$3
here=$(cd "$(dirname "$0")" && pwd)

player=$(mktemp -d)
export WINEPREFIX=$player/wine-prefix
# Whatever still runs in the player's prefix ends with it, passed test or not.
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$player"' EXIT
game=$player/game
mkdir -p "$game/User/Schemes"
touch "$game/WA.exe"
(cd "$game" && cmake -E tar xf "$zip")

for f in zarvel.exe zarvel-cli.exe Zarvel-ReadMe.txt Zarvel-Licences/Zarvel/COPYING.txt \
         Zarvel-Licences/Qt/LGPL-3.0-only.txt Zarvel-Licences/Liberation-fonts/COPYRIGHT.txt; do
  [ -s "$game/$f" ] || { echo "FAIL: the zip has no $f"; exit 1; }
done
# The read-me names the source archive beside the zip and the commit that archive holds, or
# says that this is no release and no archive is there.
source_archive=${zip%-windows-x64.zip}-source.tar.gz
readme=$game/Zarvel-ReadMe.txt
names="^Zarvel's source is $(basename "$source_archive"), published beside this zip"
if grep -q "$names" "$readme"; then
  [ -s "$source_archive" ] || { echo "FAIL: the read-me names a missing $source_archive"; exit 1; }
  # get-tar-commit-id reads only the first header, so gzip may end on a closed pipe.
  held=$( (gzip -dc "$source_archive" || true) | git get-tar-commit-id) ||
    { echo "FAIL: no commit in $source_archive"; exit 1; }
  grep -qx "  $held" "$readme" ||
    { echo "FAIL: the read-me does not name commit $held, which the source archive holds"; exit 1; }
elif grep -q "^THIS IS A DEVELOPER'S BUILD, NOT A RELEASE" "$readme"; then
  [ ! -e "$source_archive" ] ||
    { echo "FAIL: a source archive beside a developer's build"; exit 1; }
else
  echo "FAIL: the read-me names no source"; exit 1
fi
# One program a player copies: no DLL may be needed beside it.
if find "$game" -iname '*.dll' | grep -q .; then echo "FAIL: the zip carries DLLs"; exit 1; fi

# The companion from the zip knows the scheme folder beside it.
"$here/../../tools/windows/wine-run.sh" "$game/zarvel-cli.exe" generate --count 3 --seed 5 \
  >"$player/cli.log" 2>&1 || { cat "$player/cli.log"; echo "FAIL: zarvel-cli.exe generate"; exit 1; }
[ "$(find "$game/User/Schemes" -name '~*.wsc' | wc -l)" -eq 3 ] ||
  { echo "FAIL: zarvel-cli.exe did not write into User\\Schemes beside it"; exit 1; }
rm -f "$game/User/Schemes/"*

bash "$here/real_window_test.sh" "$game/zarvel.exe" "$cli" "$drag_source"
