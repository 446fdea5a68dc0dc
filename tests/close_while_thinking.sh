#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# The desktop program in a real X window under Xvfb, against an engine that thinks for ever:
# keys and menu keys while it thinks, the save dialog cancelled, a close cancelled at the
# question to save, then a close answered 否. The window stays as long as the program lives, and
# once it is closed the program and the engine are gone within a few seconds. Exits 77 (skipped)
# when Xvfb or xdotool is not installed.
set -euo pipefail

weyra=$1
fake=$2
. "$(dirname "$0")/xvfb_common.sh"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$WORK/runtime"
"$WEYRA" --engine "$FAKE --moves hang" 2>"$WORK/stderr.txt" &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name 'Weyra' | head -n 1)
sleep 1
fail() {
  echo "$1" >&2
  kill -9 "$pid" 2>/dev/null || true
  exit 1
}
shown() { xdotool search --onlyvisible --pid "$pid" --name 'Weyra' >/dev/null 2>&1; }
# The question to save: a window of the program's caption beside the main window.
question() {
  xdotool search --onlyvisible --pid "$pid" --name 'Sarketon' 2>/dev/null | grep -vqx "$win"
}
await() {  # waits up to 10 s for the command to hold
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Black's stone, then 设置 → 切换人人和人机对弈模式: the engine takes White's turn for ever.
xdotool mousemove --window "$win" 300 350 click 1
sleep 0.5
windows() { xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null | wc -l; }
before=$(windows)
xdotool key alt+s
await eval '[ "$(windows)" -gt "$before" ]'  # the menu is shown before its item is chosen
xdotool key Return
engine=""
for _ in $(seq 1 50); do
  engine=$(pgrep -P "$pid" -f fake_gtp_engine || true)
  [ -n "$engine" ] && break
  sleep 0.1
done
[ -n "$engine" ] || fail "no engine started"
# Undo, save (the 保存为 dialog, cancelled), back, ten back, the File and 打谱 menus.
for key in ctrl+z ctrl+s Escape ctrl+b Prior alt+f Escape alt+d Escape; do
  xdotool key "$key"
  sleep 0.1
done
sleep 0.5
shown || fail "the window went after the keys"
# Without a window manager a closed dialog leaves no window with the keyboard: a click on the
# status bar gives it back.
refocus() {
  xdotool mousemove --window "$win" 300 720 click 1
  sleep 0.3
}
refocus
# 文件 → 退出; Escape at the question to save cancels the close.
xdotool key alt+f
sleep 0.3
xdotool key x
await question || fail "no question to save"
xdotool key Escape
await eval '! question' || fail "the question stayed"
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the program ended at a cancelled close"
shown || fail "the window went at a cancelled close while the program lives"
refocus
# Again, now 否 (the second button): the program ends.
xdotool key alt+f
sleep 0.3
xdotool key x
await question || fail "no question to save the second time"
xdotool key Tab space
for _ in $(seq 1 40); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  shown && fail "the window stayed after 否" || fail "the window went but the program stayed"
fi
wait "$pid" || true
sleep 0.2
if kill -0 "$engine" 2>/dev/null; then fail "the engine $engine is still there"; fi
echo "closed: window, program and engine gone"
SESSION

WEYRA=$weyra FAKE=$fake WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh"
