#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# The desktop program in a real X window under Xvfb: start it on an empty record file, click
# three points of the 9 x 9 board, save with Ctrl+S, quit through the File menu, and check the
# saved record. Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -euo pipefail

weyra=$1
. "$(dirname "$0")/xvfb_common.sh"
: >"$work/game.wyr"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
export QT_QPA_PLATFORM=xcb
# The Chinese program, as the window's title below names it, chosen in its settings rather than
# by a locale the machine may not have; its settings and autosaves stay in the work folder, so
# that no other run of the program is seen.
mkdir -p "$WORK/config/Weyra"
printf '[ui]\nlanguage=zh\n' >"$WORK/config/Weyra/weyra.conf"
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state"
"$WEYRA" "$WORK/game.wyr" 2>"$WORK/stderr.txt" &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name 'Korvel三色围棋Weyra' | head -n 1)
sleep 1
# The board window starts 50 pixels under the window's top (menu bar and toolbar), its picture
# centred in it a few pixels from its corner at this size; a 9 x 9 point (c, r) lies near
# (60 c, 60 r) in it, and a click within 30 pixels of a point hits it.
for point in "2 2" "5 5" "8 8"; do
  set -- $point
  xdotool mousemove --window "$win" $(( $1 * 60 )) $(( 50 + $2 * 60 )) click 1
  sleep 0.3
done
xdotool key ctrl+s
sleep 0.5
xdotool key alt+f
sleep 0.5
xdotool key x
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not quit" >&2
  kill "$pid"
  exit 1
fi
wait "$pid"
SESSION

WEYRA=$weyra WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh"

# Three entries (2,2), (5,5), (8,8): the count, then column and row of each, then "WYSZ" and
# the board size 9, little-endian.
expected="03 00 02 00 00 00 02 00 00 00 05 00 00 00 05 00 00 00 08 00 00 00 08 00 00 00 57 59 53 5a 09 00 00 00"
actual=$(od -An -v -tx1 "$work/game.wyr" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
if [ "$actual" != "$expected" ]; then
  echo "saved record: '$actual'" >&2
  echo "expected:     '$expected'" >&2
  cat "$work/stderr.txt" >&2 || true
  exit 1
fi
echo "saved record as expected"
