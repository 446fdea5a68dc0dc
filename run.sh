#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Installs what is missing for the desktop program, builds it and starts it. Arguments go to
# the program (a record file .wyr or an SGF file .sgf to open, --engine "COMMAND").
set -euo pipefail
cd "$(dirname "$0")"

# A display first: without one, nothing is worth installing or building.
platform=${QT_QPA_PLATFORM:-}
case "$platform" in
  offscreen* | minimal*)
    echo "QT_QPA_PLATFORM=$platform shows no window; unset it to see the program." >&2
    exit 1
    ;;
  eglfs* | linuxfb* | vnc* | vkkhrdisplay*) ;;  # draw without a display server
  *)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      cat >&2 <<'MSG'
weyra needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are unset).
Start ./run.sh from a desktop session, or in a virtual X display: xvfb-run -a ./run.sh
(scripts/setup.sh program installs xvfb-run).
MSG
      exit 1
    fi
    ;;
esac

./scripts/setup.sh program
# Only the program and what it links are built. A new build folder is configured without the
# tests, so that their packages are not needed; one that ./test.sh configured keeps them.
tests=()
[ -f build/CMakeCache.txt ] || tests=(-DWEYRA_BUILD_TESTS=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
log=build/run-build.log
echo "building the program (log: $log)"
if ! cmake --build build --target weyra >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
exec ./build/app/weyra "$@"
