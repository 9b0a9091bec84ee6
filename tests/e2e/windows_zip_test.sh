#!/usr/bin/env bash
# Unpacks the Windows release zip as a player would, beside a WA.exe in a fresh Wine
# prefix, checks what it holds, and drives the zarvel.exe it brought through the
# real-window test.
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

for f in zarvel.exe zarvel-cli.exe Zarvel-ReadMe.txt Zarvel-Licences/Qt/LGPL-3.0-only.txt \
         Zarvel-Licences/Liberation-fonts/COPYRIGHT.txt; do
  [ -s "$game/$f" ] || { echo "FAIL: the zip has no $f"; exit 1; }
done
# One program a player copies: no DLL may be needed beside it.
if find "$game" -iname '*.dll' | grep -q .; then echo "FAIL: the zip carries DLLs"; exit 1; fi

# The companion from the zip knows the scheme folder beside it.
"$here/../../tools/windows/wine-run.sh" "$game/zarvel-cli.exe" generate --count 3 --seed 5 \
  >"$player/cli.log" 2>&1 || { cat "$player/cli.log"; echo "FAIL: zarvel-cli.exe generate"; exit 1; }
[ "$(find "$game/User/Schemes" -name '~*.wsc' | wc -l)" -eq 3 ] ||
  { echo "FAIL: zarvel-cli.exe did not write into User\\Schemes beside it"; exit 1; }
rm -f "$game/User/Schemes/"*

bash "$here/real_window_test.sh" "$game/zarvel.exe" "$cli" "$drag_source"
