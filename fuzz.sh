#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Builds the fuzz targets with clang and runs each on its corpus.
#   ./fuzz.sh [SECONDS]   run every target for SECONDS (default 60)
#   ./fuzz.sh soak [N]    run the long random-game soak (N games, default 10000)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DWEYRA_FUZZ=ON -DWEYRA_WERROR="${WEYRA_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz

if [ "${1:-}" = soak ]; then
  WEYRA_SOAK_GAMES="${2:-10000}" ./build-fuzz/tests/model_tests_san --gtest_filter='Soak.*'
  exit
fi

# Every target's coverage at start, which must stay above its floor.
fuzz/start_coverage.sh build-fuzz

seconds="${1:-60}"
for target in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  corpus="fuzz/corpus/$name"
  work="build-fuzz/corpus-$name"
  mkdir -p "$work"
  echo "== $name: ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="build-fuzz/$name-" "$work" "$corpus"
done
