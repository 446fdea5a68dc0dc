// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Deterministic inputs for the benchmarks: full games rich in flower stones.
#pragma once

#include "model/document.h"

// A game of `entries` record entries on an n x n board, played through the user's-stone tests:
// a dud bomb before every third stone, captures and kos along the way. The document is left
// at the end of the record.
void PlayBenchGame(CTessikDoc& doc, int n, int entries);
