// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Replay in pieces, for a caller that must not block.
#include <algorithm>

#include "model/document.h"

// Splits a long replay into portions: WorkFor answers nothing when at most atOnce entries are
// left, else work that DoWork advances until it answers false. That work either fills the replay
// cache or plays entries on a copy of the board, which ShowEndWalk then shows.
std::optional<CTessikDoc::ReplayWork> CTessikDoc::WorkFor(int count, bool toEnd, int atOnce) {
    const int end = static_cast<int>(record_.size());
    ReplayWork work;
    if (toEnd) {
        if (moveCount_ >= end) return std::nullopt;
        // GoToEnd shows the replayed end when the board shows the replayed position.
        if (const int entries = EntriesToPrepare(moveCount_); entries > atOnce) {
            // BoardShowsReplayed below needs this position; the work stops there, so WorkFor has
            // to be asked again for the way to the end.
            work.count_ = moveCount_;
            work.remaining_ = entries;
            return work;
        }
        if (!BoardShowsReplayed()) {
            if (end - moveCount_ <= atOnce) return std::nullopt;
            work.walk_ = position_;
            work.walked_ = moveCount_;
            work.remaining_ = end - moveCount_;
            return work;
        }
        count = end;
    }
    work.count_ = std::clamp(count, 0, end);
    work.remaining_ = EntriesToPrepare(work.count_);
    if (work.remaining_ <= atOnce) return std::nullopt;
    return work;
}

bool CTessikDoc::DoWork(ReplayWork& work, int entries) {
    if (!work.walk_) {
        const bool more = PrepareReplayPositions(work.count_, entries);
        work.remaining_ = more ? EntriesToPrepare(work.count_) : 0;
        return more;
    }
    const int end = static_cast<int>(record_.size());
    // Stays within the record: with 10 entries, 7 walked and 5 asked for, until is 10.
    const int until = work.walked_ + std::min(entries, end - work.walked_);
    for (; work.walked_ < until; ++work.walked_) ApplyRecordEntry(*work.walk_, work.walked_);
    work.remaining_ = end - work.walked_;
    return work.walked_ < end;
}

void CTessikDoc::ShowEndWalk(ReplayWork walk) {
    if (!walk.walk_) return;
    // Board and move count change together, so even an unfinished walk leaves them matching.
    position_ = std::move(*walk.walk_);
    moveCount_ = walk.walked_;
}
