#include "model/eye_answers.h"

#include <algorithm>

namespace {

// Answers of one first cell: different strings there are few (a string and its points in
// another order), so more than this is stale enough to drop.
constexpr size_t kAnswersPerSlot = 4;

}  // namespace

int EyeAnswers::Slot(const StoneString& s) {
    const MovePoint p = s.points.front();
    return Layer::InArray(p.col, p.row) ? Layer::Index(p.col, p.row) : -1;
}

void EyeAnswers::Keep(const std::vector<int>* changedCells) {
    if (!changedCells) {
        for (const int slot : used_) bySlot_[slot].clear();
        used_.clear();
        return;
    }
    // A move changes a few cells: the list of them is checked answer by answer.
    const std::vector<int>& changed = *changedCells;
    if (changed.empty()) return;
    std::erase_if(used_, [&](int slot) {
        auto& answers = bySlot_[slot];
        std::erase_if(answers, [&](const Answer& a) {
            return std::any_of(changed.begin(), changed.end(),
                               [&](int cell) { return a.read[cell]; });
        });
        return answers.empty();
    });
}

int EyeAnswers::Find(int k, const StoneString& s) const {
    const int slot = Slot(s);
    if (slot < 0) return -1;
    for (const Answer& a : bySlot_[slot])
        if (a.k == k && a.points == s.points) return a.eye ? 1 : 0;
    return -1;
}

void EyeAnswers::Add(int k, const StoneString& s, bool eye, const Cells& read) {
    const int slot = Slot(s);
    if (slot < 0) return;
    auto& answers = bySlot_[slot];
    if (answers.empty()) used_.push_back(slot);
    if (answers.size() >= kAnswersPerSlot) answers.clear();
    answers.push_back({s.points, k, eye, read});
}
