#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team
# Brings the translation sources in resources/translations/ up to date with the window's
# texts: new texts come in unfinished, texts gone from the code go. Edit the result with Qt
# Linguist (linguist, or any text editor); the build turns them into .qm files with lrelease.
#   tools/i18n/update.sh [LANGUAGE...]   (default: every zarvel_*.ts; a new code makes a new file)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$top"
files=()
if [ $# -eq 0 ]; then
  files=(resources/translations/zarvel_*.ts)
else
  for language in "$@"; do files+=("resources/translations/zarvel_$language.ts"); done
fi
for ts in "${files[@]}"; do
  language=$(basename "$ts" .ts)
  language=${language#zarvel_}
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$language" -I "$top" \
    window commands app platform -ts "$ts"
done
