#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Peak memory of a long game: open a record of ENTRIES entries (10,000 by default), go to the
# end, click ten times (where a click plays), step back ten and forward ten, go to the start
# and to the end again.
# Once by `weyra-tool script`, once in the desktop program in an X server of its own (Xvfb:
# the offscreen platform takes no input from outside); the desktop part is skipped when Xvfb
# or xdotool is missing. Peaks are GNU time's maximum resident set size; with
# WEYRA_MEMORY_STAGES=1 the desktop program's resident and peak memory after each step too.
#   bench/long_game_memory.sh [BUILD_DIR [ENTRIES]]      BUILD_DIR: build-bench by default
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
entries=${2:-10000}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEYRA_SANITIZED_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target weyra-tool weyra long_game_record >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/long_game_record" "$entries" "$work/long.wyr" >/dev/null

bench/playable_points.sh "$build/tools/weyra-tool" "$work/long.wyr" >"$work/points"

{
  echo "open $work/long.wyr"
  echo end
  while read -r c r; do echo "click $c $r"; done <"$work/points"
  for _ in $(seq 10); do echo back; done
  for _ in $(seq 10); do echo forward; done
  echo start
  echo end
  echo dump
} >"$work/script.txt"
/usr/bin/time -f "%M %e" -o "$work/tool.time" \
  "$build/tools/weyra-tool" script "$work/script.txt" >"$work/tool.out"
read -r peak seconds <"$work/tool.time"
refused=$(grep -c '^refused' "$work/tool.out" || true)
echo "weyra-tool script, $entries entries: peak $((peak / 1024)) MB, $seconds s," \
  "$((10 - refused)) of 10 clicks played ($(grep '^moves' "$work/tool.out"))"

for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "desktop program: skipped, $tool is not installed"
    exit 0
  fi
done

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
export QT_QPA_PLATFORM=xcb
# The Chinese program, whose window title is searched for below, chosen in its settings.
mkdir -p "$WORK/config/Weyra"
printf '[ui]\nlanguage=zh\n' >"$WORK/config/Weyra/weyra.conf"
XDG_CONFIG_HOME="$WORK/config" /usr/bin/time -f "%M %e" -o "$WORK/window.time" "$WEYRA" "$WORK/long.wyr" 2>"$WORK/stderr.txt" &
timer=$!
# The program is GNU time's child; it may not be there yet when time has just started.
program=
for _ in $(seq 100); do
  program=$(pgrep -P "$timer" || true)
  [ -n "$program" ] && break
  sleep 0.1
done
if [ -z "$program" ]; then
  echo "desktop program: it did not start" >&2
  exit 1
fi
win=$(timeout 60 xdotool search --sync --onlyvisible --name 'Korvel三色围棋Weyra' | head -n 1)
cpu() {
  if ! [ -r "/proc/$program/stat" ]; then
    echo "desktop program: it ended before the sequence was done; its errors:" >&2
    cat "$WORK/stderr.txt" >&2
    exit 1
  fi
  # The fields after the command name, which is in parentheses: utime and stime.
  sed 's/^.*) //' "/proc/$program/stat" | awk '{print $12 + $13}'
}
# Waits until the program has used no processor time for half a second.
idle() {
  local before after
  after=$(cpu)
  while :; do
    sleep 0.5
    before=$after
    after=$(cpu)
    [ "$before" = "$after" ] && break
  done
  echo "$1: $(awk '/^VmRSS|^VmHWM/ {printf "%s %d MB  ", $1, $2 / 1024}' "/proc/$program/status")" \
    >>"$WORK/stages.txt"
}
key() {
  xdotool key "$1" 2>/dev/null
  idle "$1"
}
xdotool windowfocus --sync "$win" 2>/dev/null || true
idle open
key End
# A 19 x 19 point (c, r) lies at (30 c, 30 r) in the board picture, 50 pixels under the
# window's top at the default size.
# A refused click's message box (it carries the program's caption) is closed with Return.
while read -r c r; do
  xdotool mousemove --window "$win" $((c * 30)) $((50 + r * 30)) click 1
  idle "click $c $r"
  if xdotool search --onlyvisible --name '^Sarketon$' >/dev/null 2>&1; then
    xdotool key Return
    # Without a window manager the focus stays with the box that has gone.
    xdotool windowfocus "$win" 2>/dev/null || true
    idle "refused, its message closed"
  fi
done <"$WORK/points"
for _ in $(seq 10); do key Left; done
for _ in $(seq 10); do key Right; done
key Home
key End
key ctrl+s
xdotool key alt+f 2>/dev/null
sleep 0.5
xdotool key x 2>/dev/null
wait "$timer"
SESSION
WEYRA=$build/app/weyra WORK=$work timeout 900 xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$work/session.sh"
read -r peak seconds <"$work/window.time"
saved=$(($(od -An -tu2 -N2 "$work/long.wyr")))
[ "$saved" = 65535 ] && saved=$(($(od -An -tu4 -j2 -N4 "$work/long.wyr")))
if [ -n "${WEYRA_MEMORY_STAGES:-}" ]; then
  echo "desktop program after each step (resident now, peak so far):"
  sed 's/^/  /' "$work/stages.txt"
fi
echo "desktop program, $entries entries: peak $((peak / 1024)) MB, $seconds s," \
  "$((saved - entries)) of 10 clicks played"
