#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The README's way for git to diff schemes by name, in a fresh repository: a changed value
# shows as the line that names it, before and after, in `git diff` and in `git log -p`.
#   tests/cli/git_textconv_test.sh ZARVEL_CLI
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 ZARVEL_CLI" >&2; exit 2; }
cli=$(realpath "$1")
command -v git >/dev/null || { echo "git is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The README's words as they are: zarvel-cli found on the PATH.
export PATH="$(dirname "$cli"):$PATH"
export GIT_CONFIG_NOSYSTEM=1 HOME="$work"

cd "$work"
git init -q repo
cd repo
git config user.email zarvel@example.invalid
git config user.name Zarvel
echo '*.wsc diff=wsc' >.gitattributes
git config diff.wsc.textconv "zarvel-cli show"

zarvel-cli generate --seed 4 --out . >/dev/null
scheme=$(echo ./*.wsc)
git add -A
git commit -qm "A generated scheme"
old=$(zarvel-cli show "$scheme" | sed -n 's/^TurnTime  *//p')
zarvel-cli show --json "$scheme" | sed 's/"TurnTime": [0-9]*/"TurnTime": 99/' |
  zarvel-cli build - -o "$scheme" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
git diff >"$work/diff"
grep -qx -- "-TurnTime *$old" "$work/diff" || fail "git diff lacks the old TurnTime: $(cat "$work/diff")"
grep -qx -- "+TurnTime *99" "$work/diff" || fail "git diff lacks the new TurnTime: $(cat "$work/diff")"
# Nothing else changed; the first line names the file git hands over, a temporary one.
[ "$(grep '^[-+][A-Za-z0-9]' "$work/diff" | grep -vc '^[-+]File: ')" -eq 2 ] ||
  fail "expected the TurnTime lines only: $(cat "$work/diff")"

git commit -qam "TurnTime 99"
git log -p -1 --format= >"$work/log"
grep -qx -- "+TurnTime *99" "$work/log" || fail "git log -p lacks the new TurnTime: $(cat "$work/log")"
echo "git diff names the change: $(grep -- '^[-+]TurnTime' "$work/diff" | tr -s ' ' | paste -sd ' ')"
