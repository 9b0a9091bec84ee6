#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# The Windows build under Wine and the Linux build, given the same seed, must write the same
# files byte for byte and print the same fingerprints, line ends included.
#   tests/e2e/cli_windows_vs_linux.sh WINDOWS_CLI_EXE LINUX_CLI
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 WINDOWS_CLI_EXE LINUX_CLI" >&2; exit 2; }
windows_cli=$(realpath "$1")
linux_cli=$(realpath "$2")
wine_run=$(realpath "$(dirname "$0")/../../tools/windows/wine-run.sh")
count=1000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/windows/schemes" "$work/linux/schemes"

# Both run from their own folder with the same relative names, so that every path they print
# is spelled alike and nothing needs normalising.
(cd "$work/windows" && "$wine_run" "$windows_cli" generate --count "$count" --seed 1 --out schemes \
  >generate.out 2>generate.err)
(cd "$work/linux" && "$linux_cli" generate --count "$count" --seed 1 --out schemes \
  >generate.out 2>generate.err)

fail() { echo "FAIL: $*" >&2; exit 1; }
for side in windows linux; do
  [ ! -s "$work/$side/generate.err" ] || fail "$side generate said: $(cat "$work/$side/generate.err")"
done
cmp "$work/windows/generate.out" "$work/linux/generate.out" ||
  fail "generate reports differ: $(cat "$work/windows/generate.out") / $(cat "$work/linux/generate.out")"

# Same names, same bytes.
diff -r "$work/windows/schemes" "$work/linux/schemes" >"$work/schemes.diff" ||
  fail "scheme folders differ: $(head -5 "$work/schemes.diff")"
cd "$work/linux"
files=(schemes/*)
[ "${#files[@]}" -gt $((count * 9 / 10)) ] || fail "only ${#files[@]} files from $count schemes"

"$linux_cli" fingerprint "${files[@]}" >"$work/linux/fingerprint.out"
(cd "$work/windows" && "$wine_run" "$windows_cli" fingerprint "${files[@]}" >fingerprint.out)
cmp "$work/windows/fingerprint.out" "$work/linux/fingerprint.out" ||
  fail "fingerprints differ: $(diff "$work/windows/fingerprint.out" "$work/linux/fingerprint.out" | head -5)"
[ "$(wc -l <"$work/linux/fingerprint.out")" -eq "${#files[@]}" ] ||
  fail "fingerprint printed $(wc -l <"$work/linux/fingerprint.out") lines for ${#files[@]} files"

# The same codes, and the Windows build takes back what the Linux build printed.
"$linux_cli" code "${files[@]}" >"$work/linux/code.out"
(cd "$work/windows" && "$wine_run" "$windows_cli" code "${files[@]}" >code.out)
cmp "$work/windows/code.out" "$work/linux/code.out" ||
  fail "codes differ: $(diff "$work/windows/code.out" "$work/linux/code.out" | head -5)"
"$linux_cli" show --json "${files[0]}" >"$work/linux/first.json"
(cd "$work/windows" && "$wine_run" "$windows_cli" build - -o first.wsc <"$work/linux/first.json" >/dev/null)
cmp "$work/windows/first.wsc" "${files[0]}" || fail "show --json of Linux built under Windows differs"

# A pattern typed in cmd reaches the program as it is; the program expands it itself.
(cd "$work/windows" && "$wine_run" "$windows_cli" fingerprint 'schemes\~*.wsc' >pattern.out)
tr '\\' / <"$work/windows/pattern.out" | cmp - "$work/linux/fingerprint.out" ||
  fail "fingerprint schemes\\~*.wsc: $(head -3 "$work/windows/pattern.out")"

echo "${#files[@]} files alike byte for byte; $(cat generate.out)"
echo "fingerprints of all ${#files[@]} files alike byte for byte"
