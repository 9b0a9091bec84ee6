#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Builds Qt for 64-bit Windows (MinGW-w64, static) from Debian's own qt6-base source, with the
# host tools of the installed Debian Qt, into a cache folder outside the checkout. Prints the
# folder. Does nothing when that folder is already complete.
#   tools/windows/build-qt.sh            (ZARVEL_CACHE overrides ~/.cache/zarvel)
#   tools/windows/build-qt.sh --start    starts the build in the background at the lowest
#                                        priority and returns at once
# --start lets the build use the cores that other work leaves idle (tests mostly wait); a
# later plain call waits for it to end, then finishes whatever is left in the foreground.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:-}

# The target Qt must be exactly the version of the host tools it is built with.
version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
upstream=${version%%+*}
cache=${ZARVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarvel}
# What the editor and its tests use, and nothing else: every module, widget and format that no
# program of ours links is left out. The windows platform plugin needs direct2d on: without it, its DirectWrite font database is
# left out of Gui and the plugin does not link. Direct 2D 1.1 only adds a second platform
# plugin, a whole other copy of the windows one. Freetype stays for the offscreen platform,
# which the widget tests run on, and Qt Test for the tests' signal spies.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  # -O1, not Qt's -O2: 30.5 minutes of processor time for the whole build, about two fifths
  # less, for a window that does little work.
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
  "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_direct2d1_1=OFF
  # No OpenGL at all: the window paints in software.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF
  # Gui: formats and writers nothing here reads or writes.
  -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_raster_fp=OFF -DFEATURE_mimetype_database=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_whatsthis=OFF
  # Widgets that neither the window nor Qt's file, input and message dialogs use. The main
  # window, its tool bar and menu bar stay, as Qt 6.4's compat/removed_api.cpp needs them, and
  # the table view and tabs, which the Windows style draws without asking.
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF
  -DFEATURE_statusbar=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_wizard=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF -DFEATURE_progressbar=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF
  -DFEATURE_listwidget=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_itemmodeltester=OFF
)
# Other options make another Qt: the folder's name carries their digest.
recipe=$(printf '%s\n' "${qt_options[@]}" | sha256sum | cut -c1-8)
prefix=$cache/qt-$upstream-mingw64-static-$recipe
work=$cache/qt-$upstream-mingw64-work-$recipe
lock=$cache/qt-$upstream-mingw64-$recipe.lock
if [ -f "$prefix/.complete" ]; then
  [ "$mode" = --start ] || echo "$prefix"
  exit 0
fi

# One build at a time: the background one holds the lock for as long as it runs. It keeps the
# descriptor it inherits: opening the lock again would let go of it, and a plain call would
# then build the same folder beside it.
mkdir -p "$cache"
[ "$mode" = --locked ] || exec 9>"$lock"
if [ "$mode" = --start ]; then
  flock -n 9 || exit 0  # one is running already
  mkdir -p "$work"
  # The child keeps the lock through the descriptor it inherits; its output goes to its log.
  nohup nice -n 19 "$0" --locked </dev/null >"$work/background.log" 2>&1 &
  exit 0
elif [ "$mode" != --locked ]; then
  flock 9
  [ -f "$prefix/.complete" ] && { echo "$prefix"; exit 0; }
fi

fetch_and_configure() {
  rm -rf "$work/apt" "$work/src" "$work/build"
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"

  # A private apt configuration with the source lines of the machine's own Debian archives;
  # the machine's own sources stay as they are.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f"
  done > "$work/apt/sources.list"
  mkdir -p "$work/apt/sources.list.d"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" > "$work/apt/sources.list.d/$(basename "$f")"
  done
  apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
               -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
               -o "Dir::State::Lists=$work/apt/lists"
               -o "Dir::Cache=$work/apt/cache"
               -o "APT::Sandbox::User=root")
  apt-get "${apt_private[@]}" update >"$work/apt.log"
  (cd "$work/src" && apt-get "${apt_private[@]}" source "qt6-base=$version" >>"$work/apt.log")

  cmake -S "$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}" \
    >"$work/configure.log"
}

# An interrupted build goes on where it stopped.
[ -f "$work/build/build.ninja" ] && [ -f "$work/configured" ] || { fetch_and_configure && touch "$work/configured"; }
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
cmake --build "$work/build" >>"$work/build.log"
rm -rf "$prefix"
cmake --install "$work/build" >"$work/install.log"
# What a release must carry beside a program that links this Qt statically.
mkdir -p "$prefix/licenses/3rdparty"
cp "$source_dir"/LICENSES/{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only}.txt "$prefix/licenses/"
for part in double-conversion easing freetype harfbuzz-ng icc libpng pcre2 tinycbor zlib; do
  mkdir -p "$prefix/licenses/3rdparty/$part"
  find "$source_dir/src/3rdparty/$part" -maxdepth 2 \( -iname 'LICEN[CS]E*' -o -iname 'COPYING*' \
    -o -name 'FTL.TXT' \) -exec cp {} "$prefix/licenses/3rdparty/$part/" \;
done
{
  echo "Debian's qt6-base $version source package, with the patches Debian applies to it"
  echo "(debian/patches/series: security fixes and build changes), built by Zarvel's"
  echo "tools/windows/build-qt.sh with these options:"
  printf '  %s\n' "${qt_options[@]}"
} >"$prefix/licenses/SOURCE"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
