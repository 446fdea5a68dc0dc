#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when all are present.
#   scripts/setup.sh           everything: the programs, the tests, benchmarks, fuzzers, package
#   scripts/setup.sh program   only what building and running the desktop program needs
set -euo pipefail

# Building and running the desktop program: compiler and build tools, Qt with the OpenGL and
# X11 headers it builds against, Qt SVG for the board's pictures, Qt's own translations, Qt's
# LinguistTools (its CMake package and lupdate/lrelease) for the English translation, the board's
# font, and GNU Go to play against.
program_packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-svg-dev libgl-dev libx11-dev qt6-translations-l10n fonts-wqy-microhei
  qt6-tools-dev qt6-l10n-tools
  gnugo
)
# The tests, benchmarks and fuzzers, and the install checks.
test_packages=(
  pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils shared-mime-info
  xvfb xauth xdotool
  clang libclang-rt-14-dev clang-format
)

case "${1:-all}" in
  program) packages=("${program_packages[@]}") ;;
  all) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [program]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages (${missing[*]}) and no root rights to install them." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
