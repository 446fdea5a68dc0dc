// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Positions that replay produces, kept per move number. Replay rebuilds a position from the
// record alone, under the board size, capture mode, star mode and star records of the moment,
// so a position stays valid while those and the entries before it are unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include "model/game_rules.h"
#include "model/position.h"
#include "model/prefix_cache.h"
#include "model/types.h"

struct ReplayKey {
    Rules rules{0};
    uint64_t stars = 0;  // star-record version, while manual stars are on
    friend bool operator==(const ReplayKey&, const ReplayKey&) = default;
};

struct ReplayCache {
    ReplayKey key;
    PrefixCache<Position> positions;  // the position after each number of entries

    // Drops what no longer matches the record or the key (PrefixCache::Validate).
    void Validate(const ReplayKey& current, const std::vector<MovePoint>& record,
                  size_t unchangedBefore) {
        if (!(key == current)) {
            key = current;
            positions.Clear();
            return;
        }
        positions.Validate(record, unchangedBefore);
    }
};
