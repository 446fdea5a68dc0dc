#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Fails when a C++ file of the project differs from what clang-format makes of it.
set -u
cd "$1" || exit 2
command -v clang-format >/dev/null || { echo "clang-format not found" >&2; exit 2; }
status=0
while IFS= read -r -d '' f; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f (clang-format -i $f)"
    status=1
  fi
done < <(find model engine view ui app commands tools tests bench fuzz packaging \
           \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit $status
