#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zarvel team

# Fails (non-zero, naming the files) when a tracked C++ file differs from what clang-format
# makes of it with the tree's .clang-format, and runs `reuse lint` (every file has its
# licence and copyright, .reuse/dep5 covering those that cannot carry a header).
# Needs Debian 12's clang-format (14: the style is set for it; other versions break some
# lines differently) and reuse:
#   apt-get install -y clang-format reuse && tools/check-format.sh
# To mend: clang-format -i FILE... (all: git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i)
# and tools/spdx-headers.sh for missing headers.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "note: clang-format $version; the style is set for clang-format 14 (Debian 12)" >&2
fi

unformatted=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue # deleted in the work tree
  if ! clang-format --style=file -- "$file" | cmp -s - "$file"; then unformatted+=("$file"); fi
done < <(git ls-files -z -- '*.cpp' '*.h' '*.cc' '*.hpp')

status=0
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (clang-format -i FILE... mends them):"
  printf '  %s\n' "${unformatted[@]}"
  status=1
fi

# Only its summary when all is well; everything when not.
if lint=$(reuse lint 2>&1); then
  echo "$lint" | tail -n 1
else
  echo "$lint"
  status=1
fi
exit $status
