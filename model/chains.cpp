// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/chains.h"

#include <algorithm>
#include <bitset>

void Chains::Clear() {
    head_.fill(kNone);
    OrderByScan();
}

void Chains::OrderByScan() {
    // Far from where keys would wrap, every key is left behind for good.
    if (lastKey_ > (1 << 30)) {
        key_.fill(0);
        lastKey_ = kLayerCells;
    }
    orderedAt_ = lastKey_;
}

void Chains::Start(int cell) {
    head_[cell] = next_[cell] = static_cast<int16_t>(cell);
    size_[cell] = 1;
    lastCell_[cell] = static_cast<int16_t>(cell);
    key_[cell] = 0;  // ordered by its last cell
}

void Chains::Join(int a, int b) {
    int keep = head_[a], gone = head_[b];
    if (keep == gone) return;
    if (size_[keep] < size_[gone]) std::swap(keep, gone);
    ForEachStone(gone, [this, keep](int c) { head_[c] = static_cast<int16_t>(keep); });
    std::swap(next_[keep], next_[gone]);  // one ring of two
    size_[keep] = static_cast<int16_t>(size_[keep] + size_[gone]);
    lastCell_[keep] = std::max(lastCell_[keep], lastCell_[gone]);
}

void Chains::Form(const Layer& layer, int n) {
    Clear();
    const auto& v = layer.Cells();
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int cell = Layer::Index(c, r);
            if (v[cell] == kEmpty) continue;
            Start(cell);
            // In scan order only the left and the upper neighbour are in place.
            for (const int other : {cell - kLayerSide, cell - 1})
                if (v[other] == v[cell] && head_[other] != kNone) Join(cell, other);
        }
    }
}

void Chains::Reform(const Layer& layer, const std::vector<int>& cells) {
    if (cells.empty()) return;
    const auto& v = layer.Cells();
    // The strings of the changed cells fall apart; their stones and the changed cells are
    // formed into strings again among themselves. A stone of theirs whose value did not change
    // has no neighbour of its value outside them; a changed one then joins its neighbours'.
    std::bitset<kLayerCells> again, formed;
    // Each cell is among the stones once and in one flood's queue once.
    std::array<int16_t, kLayerCells> stones, queue;
    int stoneCount = 0;
    for (const int cell : cells) {
        if (const int head = head_[cell]; head != kNone) {
            ForEachStone(head, [&](int c) {
                if (!again[c]) stones[stoneCount++] = static_cast<int16_t>(c);
                again[c] = true;
            });
            Drop(head);
        }
        if (!again[cell]) stones[stoneCount++] = static_cast<int16_t>(cell);
        again[cell] = true;
    }
    for (int s = 0; s < stoneCount; ++s) {
        const int start = stones[s];
        if (formed[start] || v[start] == kEmpty || v[start] == kBorder) continue;
        Start(start);
        formed[start] = true;
        queue[0] = static_cast<int16_t>(start);
        int queued = 1;
        for (int i = 0; i < queued; ++i) {
            for (const int step : kNeighbourIndexSteps) {
                const int c = queue[i] + step;
                if (!again[c] || formed[c] || v[c] != v[start]) continue;
                formed[c] = true;
                queue[queued++] = static_cast<int16_t>(c);
                head_[c] = static_cast<int16_t>(start);
                next_[c] = next_[start];
                next_[start] = static_cast<int16_t>(c);
                ++size_[start];
                lastCell_[start] = std::max<int16_t>(lastCell_[start], static_cast<int16_t>(c));
            }
        }
    }
    for (const int cell : cells) {
        if (head_[cell] == kNone) continue;
        for (const int step : kNeighbourIndexSteps) {
            const int other = cell + step;
            if (v[other] == v[cell] && head_[other] != kNone) Join(cell, other);
        }
    }
}

void Chains::Add(const Layer& layer, int cell) {
    const auto& v = layer.Cells();
    Start(cell);
    for (const int step : kNeighbourIndexSteps) {
        const int other = cell + step;
        if (v[other] == v[cell] && head_[other] != kNone) Join(cell, other);
    }
    MoveToTail(head_[cell]);
}

void Chains::Drop(int head) {
    int c = head;
    do {
        const int next = next_[c];
        head_[c] = kNone;
        c = next;
    } while (c != head);
}

std::vector<int> Chains::HeadsInOrder() const {
    std::vector<int> heads;
    for (int c = 0; c < kLayerCells; ++c)
        if (head_[c] == c) heads.push_back(c);
    std::sort(heads.begin(), heads.end(),
              [this](int a, int b) { return OrderKey(a) < OrderKey(b); });
    return heads;
}

bool operator==(const Chains& a, const Chains& b) {
    // The same strings in the same order: every cell has the same place in both lists.
    const std::vector<int> ha = a.HeadsInOrder(), hb = b.HeadsInOrder();
    if (ha.size() != hb.size()) return false;
    std::array<int16_t, kLayerCells> rankA, rankB;
    for (size_t i = 0; i < ha.size(); ++i) {
        rankA[ha[i]] = static_cast<int16_t>(i);
        rankB[hb[i]] = static_cast<int16_t>(i);
    }
    for (int c = 0; c < kLayerCells; ++c) {
        const bool inA = a.head_[c] != Chains::kNone, inB = b.head_[c] != Chains::kNone;
        if (inA != inB) return false;
        if (inA && rankA[a.head_[c]] != rankB[b.head_[c]]) return false;
    }
    return true;
}
