#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Installs what is missing, builds and runs every test. Prints ctest's summary and the failed
# tests' output; the build's and ctest's full output are in build/build.log and build/ctest.log.
# Exits with ctest's status. WEYRA_WERROR=ON (as CI sets it) makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEYRA_BUILD_TESTS=ON \
  -DWEYRA_WERROR="${WEYRA_WERROR:-OFF}" >/dev/null
echo "building everything (log: build/build.log)"
if ! cmake --build build >build/build.log 2>&1; then
  cat build/build.log >&2
  exit 1
fi
echo "running the tests (log: build/ctest.log)"
set +e
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@" >build/ctest.log 2>&1
status=$?
set -e
# A failed test's result line and its output, then the summary from "N% tests passed" on (which
# lists the skipped and disabled ones).
awk '
  /^ *Start +[0-9]+: / { show = 0; next }
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    show = !/ Passed +[0-9.]+ sec$/ && !/\*\*\*Skipped/ && !/Not Run \(Disabled\)/
  }
  /tests passed, .* tests failed/ { summary = 1 }
  show || summary { print }
' build/ctest.log
exit $status
