// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/eye_answers.h"

#include <algorithm>
#include <utility>

namespace {

// Answers of one first cell: different strings there are few (a string and its points in
// another order), so more than this is stale enough to drop.
constexpr int kAnswersPerSlot = 4;

}  // namespace

int EyeAnswers::Slot(const StoneString& s) {
    const MovePoint p = s.points.front();
    return Layer::InArray(p.col, p.row) ? Layer::Index(p.col, p.row) : -1;
}

template <class Keeps>
void EyeAnswers::KeepOnly(Keeps keep) {
    size_t kept = 0;
    for (size_t i = 0; i < answers_.size(); ++i) {
        if (!keep(i)) continue;
        if (kept != i) {
            answers_[kept] = std::move(answers_[i]);
            reads_[kept] = reads_[i];
        }
        ++kept;
    }
    if (kept == answers_.size()) return;
    answers_.resize(kept);
    reads_.resize(kept);
    heads_.fill(-1);
    for (size_t i = kept; i-- > 0;) {
        answers_[i].next = heads_[answers_[i].slot];
        heads_[answers_[i].slot] = static_cast<int16_t>(i);
    }
}

void EyeAnswers::Keep(const std::vector<int>* changedCells) {
    if (!changedCells) {
        answers_.clear();
        reads_.clear();
        heads_.fill(-1);
        return;
    }
    // A move changes a few cells: the list of them is checked answer by answer.
    const std::vector<int>& changed = *changedCells;
    if (changed.empty()) return;
    KeepOnly([&](size_t i) {
        return std::none_of(changed.begin(), changed.end(),
                            [&](int cell) { return reads_[i][cell]; });
    });
}

int EyeAnswers::Find(int k, const StoneString& s) const {
    const int slot = Slot(s);
    if (slot < 0) return -1;
    for (int i = heads_[slot]; i >= 0; i = answers_[i].next) {
        const Answer& a = answers_[i];
        if (a.k == k && a.points == s.points) return a.eye ? 1 : 0;
    }
    return -1;
}

void EyeAnswers::Add(int k, const StoneString& s, bool eye, const Cells& read) {
    const int slot = Slot(s);
    if (slot < 0) return;
    int inSlot = 0;
    for (int i = heads_[slot]; i >= 0; i = answers_[i].next) ++inSlot;
    if (inSlot >= kAnswersPerSlot) KeepOnly([&](size_t i) { return answers_[i].slot != slot; });
    answers_.push_back({static_cast<int16_t>(slot), heads_[slot], k, eye, s.points});
    reads_.push_back(read);
    heads_[slot] = static_cast<int16_t>(answers_.size() - 1);
}
