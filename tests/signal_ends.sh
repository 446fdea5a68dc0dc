#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# The desktop program in a real X window under Xvfb, playing against an engine that thinks for
# ever and ignores the end of its input: SIGTERM, SIGINT and SIGHUP each end the program at once,
# with the engine killed and reaped and the run's temporary folder removed. Exits 77 (skipped)
# when Xvfb or xdotool is not installed.
set -euo pipefail

weyra=$1
fake=$2
. "$(dirname "$0")/xvfb_common.sh"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$WORK/runtime"
for sig in TERM INT HUP; do
  mkdir -p "$WORK/tmp-$sig"
  TMPDIR="$WORK/tmp-$sig" "$WEYRA" --engine "$FAKE --moves hang" 2>"$WORK/stderr-$sig.txt" &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name 'Weyra' | head -n 1)
  sleep 1
  # Black's stone (which gives the window the keyboard), then 设置 → 切换人人和人机对弈模式,
  # the menu's first item: the engine takes White's turn and thinks for ever.
  xdotool mousemove --window "$win" 300 350 click 1
  sleep 0.5
  before=$(xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null | wc -l)
  xdotool key alt+s
  for _ in $(seq 1 50); do  # the menu is shown before its item is chosen
    [ "$(xdotool search --onlyvisible --pid "$pid" "" 2>/dev/null | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  xdotool key Return
  engine=""
  for _ in $(seq 1 50); do
    engine=$(pgrep -P "$pid" -f fake_gtp_engine || true)
    [ -n "$engine" ] && break
    sleep 0.1
  done
  if [ -z "$engine" ]; then
    echo "SIG$sig: no engine started" >&2
    kill -9 "$pid"
    exit 1
  fi
  sleep 0.5
  kill -"$sig" "$pid"
  status=0
  for _ in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$sig: the program did not end within 3 s" >&2
    kill -9 "$pid"
    exit 1
  fi
  wait "$pid" || status=$?
  if [ "$status" != 0 ]; then
    echo "SIG$sig: exit status $status" >&2
    cat "$WORK/stderr-$sig.txt" >&2
    exit 1
  fi
  if kill -0 "$engine" 2>/dev/null; then
    echo "SIG$sig: the engine $engine is still there" >&2
    kill -9 "$engine"
    exit 1
  fi
  if [ -n "$(ls -A "$WORK/tmp-$sig")" ]; then
    echo "SIG$sig: left in the temporary folder: $(ls -A "$WORK/tmp-$sig")" >&2
    exit 1
  fi
  echo "SIG$sig: ended, engine $engine gone"
done
SESSION

WEYRA=$weyra FAKE=$fake WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session.sh"
