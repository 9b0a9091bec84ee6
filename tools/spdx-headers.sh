#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Gives every tracked file that lacks it the two-line licence header, as comments in the
# syntax of its kind, at the very top (after a shebang line), followed by a blank line:
#   SPDX-License-Identifier: GPL-3.0-or-later
#   SPDX-FileCopyrightText: 2026 The Zarvel team
# A file that has only one of the two lines near its top (new files start with the licence
# line) gets the other one beside it; a file with both is left alone, so running this again
# changes nothing. Files that cannot carry a comment (pictures, icons, corpus files, the
# Windows read-me that a player reads as it is) are left alone: .reuse/dep5 gives theirs.
# A tracked file of a kind this does not know is listed and the script ends non-zero
# (after doing the rest): teach it the kind, or cover the file in .reuse/dep5. Then
# `reuse lint` must pass.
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

# One comment line in a style.
comment_line() {
  case $1 in
    slashes) printf '// %s\n' "$2" ;;
    hash) printf '# %s\n' "$2" ;;
    html) printf '<!-- %s -->\n' "$2" ;;
  esac
}

# The whole header for a style.
# shellcheck disable=SC2317 # called through rewrite
header_for() {
  case $1 in
    html) printf '<!--\n%s\n%s\n-->\n' "$licence" "$copyright" ;;
    *) comment_line "$1" "$licence"; comment_line "$1" "$copyright" ;;
  esac
}

# Whether the file has a line with TAG near its top.
has_tag() {
  head -n 12 -- "$1" | grep -- "$2" >/dev/null
}

# The file with the whole header at the top, after a shebang line.
# shellcheck disable=SC2317 # called through rewrite
with_header() {
  local path=$1 style=$2
  if [ "$(head -c 2 -- "$path")" = '#!' ]; then
    head -n 1 -- "$path"
    header_for "$style"
    [ -z "$(sed -n 2p -- "$path")" ] || echo
    tail -n +2 -- "$path"
  else
    header_for "$style"
    [ -z "$(head -n 1 -- "$path")" ] || echo
    cat -- "$path"
  fi
}

# The file with LINE after the first line near its top that holds TAG.
# shellcheck disable=SC2317 # called through rewrite
with_line_after() {
  local path=$1 tag=$2 line=$3
  awk -v tag="$tag" -v line="$line" \
    '{ print } !done && NR <= 12 && index($0, tag) { print line; done = 1 }' "$path"
}

# Rewrites PATH with what `COMMAND PATH ARGS...` prints, only once it has all of it (the
# file keeps its mode and links).
rewrite() {
  local command=$1 path=$2 tmp
  shift 2
  tmp=$(mktemp)
  if "$command" "$path" "$@" >"$tmp"; then
    cat -- "$tmp" >"$path"
    rm -f -- "$tmp"
  else
    rm -f -- "$tmp"
    echo "$path: could not be rewritten" >&2
    exit 1
  fi
}

added=0
missing=()
unknown=()
while IFS= read -r -d '' path; do
  if [ ! -f "$path" ] || [ -L "$path" ]; then continue; fi # deleted in the work tree, or a link
  style=$(style_of "$path")
  case $style in
    none) continue ;;
    unknown)
      has_tag "$path" 'SPDX-License-Identifier:' || unknown+=("$path")
      continue ;;
  esac
  has_licence=false has_copyright=false
  has_tag "$path" 'SPDX-License-Identifier:' && has_licence=true
  has_tag "$path" 'SPDX-FileCopyrightText:' && has_copyright=true
  if $has_licence && $has_copyright; then continue; fi
  if $check; then
    missing+=("$path")
    continue
  fi
  if $has_licence; then
    line=$(comment_line "$style" "$copyright")
    rewrite with_line_after "$path" 'SPDX-License-Identifier:' "$line"
  elif $has_copyright; then
    line=$(comment_line "$style" "$licence")
    rewrite with_line_after "$path" 'SPDX-FileCopyrightText:' "$line"
  else
    rewrite with_header "$path" "$style"
  fi
  added=$((added + 1))
done < <(git ls-files -z)

status=0
if $check; then
  if [ ${#missing[@]} -gt 0 ]; then
    printf 'No full licence header: %s\n' "${missing[@]}"
    status=1
  fi
else
  echo "Files given a header or its missing line: $added"
fi
if [ ${#unknown[@]} -gt 0 ]; then
  printf 'A kind of file this does not know (teach it, or cover it in .reuse/dep5): %s\n' \
    "${unknown[@]}" >&2
  status=1
fi
exit $status
# REUSE-IgnoreEnd
