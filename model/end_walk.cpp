// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Go to end from an edited position in parts, for a caller that must not block.
#include <algorithm>

#include "model/document.h"

std::optional<CTessikDoc::EndWalk> CTessikDoc::StartEndWalk() {
    if (moveCount_ >= static_cast<int>(record_.size())) return std::nullopt;
    // GoToEnd's fast path takes the replayed end when the board shows the replayed position.
    if (LiveMatches(moveCount_ == 0 ? nullptr : &ReplayedPosition(moveCount_))) return std::nullopt;
    return EndWalk{position_, moveCount_};
}

bool CTessikDoc::ContinueEndWalk(EndWalk& walk, int entries) const {
    const int end = static_cast<int>(record_.size());
    const int until = walk.count + std::min(entries, end - walk.count);
    for (; walk.count < until; ++walk.count) ApplyRecordEntry(walk.position, walk.count);
    return walk.count < end;
}

void CTessikDoc::ShowEndWalk(EndWalk walk) {
    position_ = std::move(walk.position);
    moveCount_ = walk.count;
}
