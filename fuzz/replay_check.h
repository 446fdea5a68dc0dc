// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Shared by the file fuzzers: a loaded record replayed on an n x n board keeps the invariants.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/document.h"
#include "tests/invariants.h"

inline void ReplayAndCheck(const std::vector<MovePoint>& record, int n) {
    CTessikDoc doc;
    doc.SelectBoardSize(n);
    // At most 400 entries: the replay's cost is not what is fuzzed, the loading is.
    doc.SetRecord({record.begin(), record.begin() + std::min<size_t>(record.size(), 400)});
    for (int i = 0; i < 3 && doc.CanStepForward(); ++i) doc.StepForward();
    doc.GoToEnd();
    doc.StepBack();
    const std::string broken = CheckInvariants(doc);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
}
