// Shared by the file fuzzers: a loaded record replayed on an n x n board keeps the invariants.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/document.h"
#include "tests/invariants.h"

inline void ReplayAndCheck(const std::vector<MovePoint>& record, int n) {
    CTessikDoc doc;
    doc.SelectBoardSize(n);
    doc.m_moveList = record;
    if (doc.m_moveList.size() > 400) doc.m_moveList.resize(400);  // replay cost, not loading
    for (int i = 0; i < 3 && doc.CanStepForward(); ++i) doc.StepForward();
    doc.GoToEnd();
    doc.StepBack();
    doc.ShowPosition(false);
    const std::string broken = CheckInvariants(doc);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
}
