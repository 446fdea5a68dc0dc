#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Installs what is missing, builds optimised and makes the Debian package in build-package/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
# Hardened as Debian builds what it ships (dpkg-buildflags): checked string and memory calls, a
# guarded stack, and every symbol bound at start so that the relocations stay read-only.
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEYRA_SANITIZED_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
  "-DCMAKE_EXE_LINKER_FLAGS=-Wl,-z,relro -Wl,-z,now" >/dev/null
cmake --build build-package --target weyra_installed
rm -f build-package/weyra_*.deb
(cd build-package && cpack -G DEB)
ls build-package/weyra_*.deb
