// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Go to end from an edited position in parts, for a caller that must not block.
#include <algorithm>

#include "model/document.h"

std::optional<CTessikDoc::EndWalk> CTessikDoc::StartEndWalk() {
    if (m_nMoveCount >= static_cast<int>(m_moveList.size())) return std::nullopt;
    // GoToEnd's fast path takes the replayed end when the board shows the replayed position.
    if (algorithms_ == Algorithms::kFast &&
        LiveMatches(m_nMoveCount == 0 ? nullptr : &ReplayedPosition(m_nMoveCount)))
        return std::nullopt;
    return EndWalk{position_, m_nMoveCount};
}

bool CTessikDoc::ContinueEndWalk(EndWalk& walk, int entries) const {
    const int end = static_cast<int>(m_moveList.size());
    const int until = walk.count + std::min(entries, end - walk.count);
    for (; walk.count < until; ++walk.count) ApplyRecordEntry(walk.position, walk.count);
    return walk.count < end;
}

void CTessikDoc::ShowEndWalk(EndWalk walk) {
    position_ = std::move(walk.position);
    m_nMoveCount = walk.count;
}
