#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Puts the licence header (SPDX identifier and copyright line) at the top of every source file
# that lacks it, after a shebang line; files that have it stay as they are, so running it again
# changes nothing.
#   scripts/add-spdx.sh [ROOT]           add the header where it is missing
#   scripts/add-spdx.sh --check [ROOT]   only list the files without it; exit 1 when there are any
set -euo pipefail

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
root=$(realpath "${1:-$(dirname "$0")/..}")
cd "$root"

spdx="SPDX-License-Identifier: GPL-3.0-or-later"
copyright="Copyright (C) 2027 The Weyra developers"

# C++, CMake, shell and Python files of the project's own folders and its top-level scripts;
# build folders, test data and seed corpora are no source.
source_files() {
  find app bench commands engine fuzz model packaging scripts tests tools ui view \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name 'CMakeLists.txt' \
    -o -name '*.cmake' -o -name '*.sh' -o -name '*.py' \) 2>/dev/null
  find . -maxdepth 1 -type f \( -name '*.sh' -o -name 'CMakeLists.txt' \)
  [ -f .ci/run ] && echo .ci/run
  return 0
}

comment_for() {
  case "$1" in
    *.cpp | *.h | *.h.in) echo "//" ;;
    *) echo "#" ;;
  esac
}

has_header() {  # the identifier within the first three lines (a shebang may come first)
  head -n 3 "$1" | grep -q "$spdx"
}

missing=0
while read -r file; do
  file=${file#./}
  has_header "$file" && continue
  missing=$((missing + 1))
  if [ $check -eq 1 ]; then
    echo "no licence header: $file"
    continue
  fi
  c=$(comment_for "$file")
  tmp=$(mktemp "$file.XXXXXX")
  {
    if head -n 1 "$file" | grep -q '^#!'; then
      head -n 1 "$file"
      printf '%s %s\n%s %s\n' "$c" "$spdx" "$c" "$copyright"
      tail -n +2 "$file"
    else
      printf '%s %s\n%s %s\n' "$c" "$spdx" "$c" "$copyright"
      cat "$file"
    fi
  } >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "added: $file"
done < <(source_files | sort -u)

if [ $check -eq 1 ] && [ $missing -gt 0 ]; then
  echo "$missing source files lack the header; scripts/add-spdx.sh adds it" >&2
  exit 1
fi
exit 0
