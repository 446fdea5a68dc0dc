#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Prints the first COUNT points, "C R" a line, in scan order where a click at the end of the
# 19 x 19 record RECORD plays, each after the ones before have been played, as weyra-tool
# finds them: each click is followed by the open of a file that does not exist, whose error line
# (the game stays) ends the click's output; nothing before it, and the click played.
#   bench/playable_points.sh WEYRA_TOOL RECORD [COUNT]      COUNT: 10 by default
set -euo pipefail
tool=$1
record=$2
count=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "open $record"
  echo end
  for c in $(seq 19); do
    for r in $(seq 19); do
      echo "click $c $r"
      echo "open $work/none"
    done
  done
} >"$work/find.txt"
"$tool" script "$work/find.txt" >"$work/find.out" || true
awk -v count="$count" 'BEGIN { c = 1; r = 1 }
  /^error/ { if (!refused && found++ < count) print c, r
             refused = 0; if (++r > 19) { r = 1; ++c }; next }
  /^refused/ { refused = 1 }' "$work/find.out"
