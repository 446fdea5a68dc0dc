#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Installs what is missing, builds optimised and makes the Debian package in build-package/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEYRA_SANITIZED_TESTS=OFF >/dev/null
cmake --build build-package --target weyra_installed
rm -f build-package/weyra_*.deb
(cd build-package && cpack -G DEB)
ls build-package/weyra_*.deb
