#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# The desktop program on a long record as a user meets it, in an X server of its own (Xvfb):
# started with a record of ENTRIES entries (100,000 by default) on the command line, then End
# and a click as soon as the end shows (before the idle preparation is over), then Home, End,
# one step back and one forward, and a click, each after the last is done (the program has
# used at most a fifth of a processor for half a second); the clicks on points where they play
# (bench/playable_points.sh). Meanwhile window_ping_probe pings the
# window every 10 ms; for each step the time it took and the longest wait for an answer are
# printed. With SHOTS=DIR, screenshots of the window during the first End and at the end go
# there (needs ImageMagick's import). Skipped when Xvfb or xdotool is missing.
#   bench/window_responsiveness.sh [BUILD_DIR [ENTRIES]]      BUILD_DIR: build-bench by default
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
entries=${2:-100000}
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 0
  fi
done
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEYRA_SANITIZED_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target weyra weyra-tool long_game_record window_ping_probe >/dev/null

work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
"$build/bench/long_game_record" "$entries" "$work/long.wyr" >/dev/null
bench/playable_points.sh "$build/tools/weyra-tool" "$work/long.wyr" 2 >"$work/points"
if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS"; fi

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
export QT_QPA_PLATFORM=xcb
now() { date +%s.%N; }
shot() {
  if [ -n "${SHOTS:-}" ] && command -v import >/dev/null; then
    import -window root "$SHOTS/$1.png"
  fi
}
started=$(now)
"$WEYRA" "$WORK/long.wyr" 2>"$WORK/stderr.txt" &
program=$!
win=$(timeout 120 xdotool search --sync --onlyvisible --name 'Korvel三色围棋Weyra' | head -n 1)
echo "window shown $(now) $started" >>"$WORK/marks"
"$PROBE" "$win" "$WORK/pings" &
probe=$!
cpu() {
  if ! [ -r "/proc/$program/stat" ]; then
    echo "the program ended early; its errors:" >&2
    cat "$WORK/stderr.txt" >&2
    exit 1
  fi
  sed 's/^.*) //' "/proc/$program/stat" | awk '{print $12 + $13}'
}
# Done: at most ten clock ticks of processor time in half a second, a fifth of one processor
# (answering the pings costs a little, and more in some states; work takes all of it).
idle() {
  local before after
  after=$(cpu)
  while :; do
    sleep 0.5
    before=$after
    after=$(cpu)
    [ $((after - before)) -le 10 ] && return
  done
}
# The message boxes and the progress box carry the program's caption.
box_shown() { xdotool search --onlyvisible --name '^Sarketon$' >/dev/null 2>&1; }
# Until the End's progress box has come and gone: the end is shown (an End that shows no box,
# under 300 ms, counts as about 0.4 s). The screenshot "during-end" is taken when the box has
# been there for a second.
end_shown() {
  local i since=$(date +%s%N) shot=
  for i in $(seq 8); do
    box_shown && break
    sleep 0.05
  done
  while box_shown; do
    if [ -z "$shot" ] && [ $(($(date +%s%N) - since)) -gt 1300000000 ]; then
      shot during-end
      shot=1
    fi
    sleep 0.05
  done
}
step() {
  local name=$1 start
  shift
  start=$(now)
  "$@"
  idle
  echo "step $(now) $start $name" >>"$WORK/marks"
}
click() {
  xdotool mousemove --window "$win" $(($1 * 30)) $((50 + $2 * 30)) click 1
}
xdotool windowfocus --sync "$win" 2>/dev/null || true
idle
echo "step $(now) $started open and first display, until idle" >>"$WORK/marks"
# A 19 x 19 point (c, r) lies at (30 c, 30 r) in the board picture, 50 pixels under the
# window's top at the default size.
points=()
while read -r c r; do points+=("$c $r"); done <"$WORK/points"
start=$(now)
xdotool key End
end_shown
echo "step $(now) $start End (first), until it shows" >>"$WORK/marks"
set -- ${points[0]}
step "click $1 $2 at once, until idle" click "$1" "$2"
if box_shown; then
  echo "  (refused)" >>"$WORK/marks"
  xdotool key Return
  # Without a window manager the focus stays with the box that has gone.
  xdotool windowfocus "$win" 2>/dev/null || true
  idle
fi
step "Home" xdotool key Home
step "End" xdotool key End
step "step back" xdotool key Left
step "step forward" xdotool key Right
set -- ${points[1]}
step "click $1 $2" click "$1" "$2"
shot end
kill -TERM "$probe"
wait "$probe" || true
xdotool key ctrl+s
sleep 0.5
kill -TERM "$program"
wait "$program" || true
SESSION
WEYRA=$build/app/weyra PROBE=$build/bench/window_ping_probe WORK=$work SHOTS=${SHOTS:-} \
  timeout 1800 xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh"

# Each step: its time, and the longest answer to a ping sent while it ran. The pings are answered
# from the event loop; the idle wait's last half second is not counted.
awk '
  FNR == NR { if ($1 != "longest") { sent[++n] = $1; wait[n] = $2 } else summary = $0; next }
  $1 == "window" { printf "window shown after %.2f s\n", $3 - $4; next }
  $1 == "(refused)" { print "  the click was refused"; next }
  $1 == "step" {
    longest = 0
    for (i = 1; i <= n; ++i) if (sent[i] >= $3 && sent[i] <= $2 && wait[i] > longest) longest = wait[i]
    name = $4; for (f = 5; f <= NF; ++f) name = name " " $f
    answer = longest > 0 ? sprintf("%.0f ms", longest) : "under 20 ms"
    idle = name ~ /until it shows/ ? 0 : 0.5  # the last half second of the idle wait
    printf "%-40s %7.2f s   longest wait for an answer %s\n", name, $2 - $3 - idle, answer
  }
  END { print "pings: " summary }
' "$work/pings" "$work/marks"
saved=$(($(od -An -tu2 -N2 "$work/long.wyr")))
[ "$saved" = 65535 ] && saved=$(($(od -An -tu4 -j2 -N4 "$work/long.wyr")))
echo "clicks played: $((saved - entries))"
