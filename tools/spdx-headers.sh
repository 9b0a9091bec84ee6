#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zarvel team
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked file that lacks it the two-line licence header, as comments in the
# syntax of its kind, at the very top (after a shebang line), followed by a blank line:
#   SPDX-FileCopyrightText: 2026 The Zarvel team
#   SPDX-License-Identifier: GPL-3.0-or-later
# Files that cannot carry a comment (pictures, icons, corpus files, the Windows read-me
# that a player reads as it is) are left alone: .reuse/dep5 gives theirs. A file that
# already names a licence in its first lines is left alone too, so running this again
# changes nothing. A tracked file of a kind it does not know is listed and the script
# ends non-zero (after doing the rest): teach it the kind, or cover the file in
# .reuse/dep5. Then `reuse lint` must pass.
#   tools/spdx-headers.sh           add the headers
#   tools/spdx-headers.sh --check   change nothing; list the files that lack one (exit 1)
set -euo pipefail
cd "$(dirname "$0")/.."
# REUSE-IgnoreStart (the tags below are text this writes, not this file's own)

check=false
if [ "${1:-}" = --check ]; then check=true; shift; fi
[ $# -eq 0 ] || { echo "usage: $0 [--check]" >&2; exit 2; }

copyright='SPDX-FileCopyrightText: 2026 The Zarvel team'
licence='SPDX-License-Identifier: GPL-3.0-or-later'

# The comment style of a file: slashes, hash, html, none (dep5 or exempt), or unknown.
style_of() {
  local path=$1 name=${1##*/}
  case $path in
    LICENSE | LICENSES/* | .reuse/* | COPYING*) echo none; return ;;
    *.png | *.bmp | *.ico | *.jpg | *.jpeg | *.gif | *.svgz | *.ttf | *.otf | *.zip | *.gz)
      echo none; return ;;
    tests/fuzz/corpus/* | tools/windows/ReadMe.txt) echo none; return ;;
  esac
  case $name in
    *.cpp | *.h | *.cc | *.hpp | *.c | *.h.in | *.rc | *.rc.in) echo slashes ;;
    *.sh | *.bash | *.py | *.cmake | CMakeLists.txt | *.yml | *.yaml | *.toml | *.cfg | *.conf \
      | .gitignore | .gitattributes | .clang-format | .clang-tidy | .editorconfig | Makefile)
      echo hash ;;
    *.md | *.html | *.htm) echo html ;;
    *)
      # A script without an extension (.ci/run) has a shebang.
      if [ "$(head -c 2 -- "$path")" = '#!' ]; then echo hash; else echo unknown; fi ;;
  esac
}

# The header's lines for a style.
header_for() {
  case $1 in
    slashes) printf '// %s\n// %s\n' "$copyright" "$licence" ;;
    hash) printf '# %s\n# %s\n' "$copyright" "$licence" ;;
    html) printf '<!--\n%s\n%s\n-->\n' "$copyright" "$licence" ;;
  esac
}

# Whether the file already carries licence information near its top.
has_header() {
  head -n 12 -- "$1" | grep -q 'SPDX-License-Identifier:'
}

# Writes the header into the file in place (its mode and links stay as they are).
add_header() {
  local path=$1 style=$2 tmp
  tmp=$(mktemp)
  {
    if [ "$(head -c 2 -- "$path")" = '#!' ]; then
      head -n 1 -- "$path"
      header_for "$style"
      local rest
      rest=$(tail -n +2 -- "$path" | head -n 1)
      [ -z "$rest" ] || echo
      tail -n +2 -- "$path"
    else
      header_for "$style"
      if [ -s "$path" ] && [ -n "$(head -n 1 -- "$path")" ]; then echo; fi
      cat -- "$path"
    fi
  } >"$tmp"
  cat -- "$tmp" >"$path"
  rm -f -- "$tmp"
}

added=0
missing=()
unknown=()
while IFS= read -r -d '' path; do
  [ -f "$path" ] && [ ! -L "$path" ] || continue # deleted in the work tree, or a link
  style=$(style_of "$path")
  case $style in
    none) continue ;;
    unknown)
      has_header "$path" || unknown+=("$path")
      continue ;;
  esac
  has_header "$path" && continue
  if $check; then
    missing+=("$path")
  else
    add_header "$path" "$style"
    added=$((added + 1))
  fi
done < <(git ls-files -z)

status=0
if $check; then
  if [ ${#missing[@]} -gt 0 ]; then
    printf 'No licence header: %s\n' "${missing[@]}"
    status=1
  fi
else
  echo "Headers added: $added"
fi
if [ ${#unknown[@]} -gt 0 ]; then
  printf 'A kind of file this does not know (teach it, or cover it in .reuse/dep5): %s\n' \
    "${unknown[@]}" >&2
  status=1
fi
exit $status
# REUSE-IgnoreEnd
