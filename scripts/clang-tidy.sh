#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Runs clang-tidy with the checked-in .clang-tidy over every project source file the build
# compiles, and fails on any finding. Prints the findings; the full output is in
# BUILD_DIR/clang-tidy.log.
#   scripts/clang-tidy.sh [BUILD_DIR]   (default build, configured and built as ./test.sh does)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: build first (./test.sh)" >&2
  exit 2
fi
# The project's own files, not the sources the build generates (moc, resources).
mapfile -t files < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" |
  sed 's/^"file": "//; s/"$//' | grep "^$root/" | grep -v "^$root/build" | sort -u)
log=$build/clang-tidy.log
echo "clang-tidy: ${#files[@]} files (log: $log)"
# The compiler's warnings count too; the one the build turns off for clang (CMakeLists.txt) is
# off here as well, since the compile commands may be GCC's.
if run-clang-tidy -quiet -p "$build" -j "$(nproc)" -extra-arg=-Wno-bitwise-instead-of-logical \
  "${files[@]}" >"$log" 2>&1; then
  echo "clang-tidy: no findings"
else
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (error|warning): ' | sort -u
  echo
  echo "clang-tidy: findings above" >&2
  exit 1
fi
