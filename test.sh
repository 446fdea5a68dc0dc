#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. WEYRA_WERROR=ON (as CI sets it) makes
# every compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEYRA_BUILD_TESTS=ON \
  -DWEYRA_WERROR="${WEYRA_WERROR:-OFF}" >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
