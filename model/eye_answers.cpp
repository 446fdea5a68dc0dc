// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/eye_answers.h"

void EyeAnswers::Keep(const Cells* changedCells) {
    if (!changedCells) {
        answers_.clear();
        reads_.clear();
        return;
    }
    if (changedCells->none()) return;
    size_t kept = 0;
    for (size_t i = 0; i < answers_.size(); ++i) {
        if ((reads_[i] & *changedCells).any()) continue;
        answers_[kept] = answers_[i];
        reads_[kept] = reads_[i];
        ++kept;
    }
    answers_.resize(kept);
    reads_.resize(kept);
}

int EyeAnswers::Find(uint64_t key) const {
    for (const Answer& a : answers_)
        if (a.key == key) return a.eye ? 1 : 0;
    return -1;
}

void EyeAnswers::Add(uint64_t key, bool eye, const Cells& read) {
    if (answers_.size() >= kMaxAnswers) Keep(nullptr);
    answers_.push_back({key, eye});
    reads_.push_back(read);
}
