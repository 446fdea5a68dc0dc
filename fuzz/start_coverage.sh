#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Weyra developers
# Runs every fuzz target once over its seed corpus, prints the edges it covers at start and fails
# when one covers fewer than its floor in fuzz/coverage_floors.txt: a target that stops seeing
# the code it tests (the libraries built without coverage, a harness that skips the code) falls
# far below it.
#   fuzz/start_coverage.sh FUZZ_BUILD_DIR [--skip-missing]
# With --skip-missing, exits 77 (skipped) when the fuzz targets have not been built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
skip_missing=${2:-}

if ! ls "$build"/fuzz/*_fuzz >/dev/null 2>&1; then
  if [ "$skip_missing" = --skip-missing ]; then
    echo "no fuzz targets in $build/fuzz (./fuzz.sh builds them with clang): skipped"
    exit 77
  fi
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi

failed=0
while read -r name floor; do
  case "$name" in '' | '#'*) continue ;; esac
  target="$build/fuzz/${name}_fuzz"
  if [ ! -x "$target" ]; then
    echo "$name: target missing ($target); build it again with ./fuzz.sh" >&2
    failed=1
    continue
  fi
  # -runs=0 runs the seed corpus and stops; a scratch folder keeps the corpus as it is.
  scratch=$(mktemp -d)
  log=$("$target" -runs=0 -max_len=65536 -timeout=30 "$scratch" "$here/corpus/$name" 2>&1 || true)
  rm -rf "$scratch"
  cov=$(grep -o 'INITED cov: [0-9]*' <<<"$log" | grep -o '[0-9]*$' || true)
  if [ -z "$cov" ]; then
    echo "$name: no start coverage reported" >&2
    tail -n 20 <<<"$log" >&2
    failed=1
  elif [ "$cov" -lt "$floor" ]; then
    echo "$name: $cov edges at start, below the floor of $floor (is the fuzz build stale?)" >&2
    failed=1
  else
    echo "$name: $cov edges at start (floor $floor)"
  fi
done <"$here/coverage_floors.txt"
exit $failed
