#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Runs lintian on the newest package of the version given; exits 77 (skipped) without lintian
# or without such a package, and fails on any error or warning.
#   packaging/check-lintian.sh FOLDER VERSION
set -uo pipefail
folder=$1 version=$2
if ! command -v lintian >/dev/null; then
  echo "skipped: lintian is not installed (scripts/setup.sh installs it)"
  exit 77
fi
deb=$(ls -t "$folder"/weyra_"$version"_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  echo "skipped: no $folder/weyra_${version}_*.deb (./package.sh makes it)"
  exit 77
fi
echo "lintian $deb"
# lintian leaves a file of its own in the temporary folder; this one is removed.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
# As root, lintian says it would rather not run so; that is no finding of the package's.
lintian --fail-on error,warning --display-info "$deb" 2>&1 | grep -v 'running with root privileges'
exit "${PIPESTATUS[0]}"
