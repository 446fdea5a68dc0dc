// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/eye_answers.h"

void EyeAnswers::Keep(const Cells* changedCells) {
    if (!changedCells) {
        answers_.clear();
        reads_.clear();
        freeSlots_.clear();
        live_.clear();
        return;
    }
    // A move changes a few cells: testing them one by one is quicker than a whole set.
    std::array<int, 8> few;
    size_t count = 0;
    changedCells->ForEach([&](int cell) {
        if (count < few.size()) few[count] = cell;
        ++count;
    });
    if (count == 0) return;
    const auto read = [&](const Cells& cells) {
        if (count > few.size()) return cells.Intersects(*changedCells);
        for (size_t j = 0; j < count; ++j)
            if (cells.Has(few[j])) return true;
        return false;
    };
    size_t kept = 0;
    for (const int slot : live_) {
        if (!read(reads_[slot])) {
            live_[kept++] = static_cast<int16_t>(slot);
            continue;
        }
        answers_[slot].serial = 0;
        freeSlots_.push_back(slot);
    }
    live_.resize(kept);
}

void EyeAnswers::Add(const Chains& chains, int head, bool eye, const Cells& read) {
    if (live_.size() >= kMaxAnswers) Keep(nullptr);
    // Serials only grow; when they would wrap, no stone may still name an old one.
    if (lastSerial_ == UINT32_MAX) {
        Keep(nullptr);
        serialAt_.fill(0);
        lastSerial_ = 0;
    }
    int slot;
    if (freeSlots_.empty()) {
        slot = static_cast<int>(answers_.size());
        answers_.push_back({});
        reads_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    live_.push_back(static_cast<int16_t>(slot));
    const uint32_t serial = ++lastSerial_;
    answers_[slot] = {serial, static_cast<int16_t>(chains.Size(head)), eye};
    reads_[slot] = read;
    chains.ForEachStone(head, [&](int cell) {
        reads_[slot].Add(cell);
        slotAt_[cell] = static_cast<int16_t>(slot);
        serialAt_[cell] = serial;
    });
}
