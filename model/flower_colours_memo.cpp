#include "model/flower_colours_memo.h"

#include <cstring>

const std::vector<FlowerColoursMemo::Decision>* FlowerColoursMemo::Decided(
    const Layer& bottom, const StringList& strings, int n) const {
    if (!state_ || !state_->decided || state_->n != n || state_->ends.size() != strings.size())
        return nullptr;
    // The layer first: a miss is usually the entry's own cell, which stops its compare early.
    if (!(state_->bottom == bottom)) return nullptr;
    size_t at = 0;
    for (size_t i = 0; i < strings.size(); ++i) {
        const std::vector<MovePoint>& points = strings[i].points;
        if (state_->ends[i] != at + points.size()) return nullptr;
        for (const MovePoint& p : points)
            if (!(state_->points[at++] == p)) return nullptr;
    }
    return &state_->decisions;
}

FlowerColoursMemo::State& FlowerColoursMemo::Begin(const Layer& bottom, const StringList& strings,
                                                   int n) {
    if (!state_) state_ = std::make_unique<State>();
    State& s = *state_;
    s.comparable = s.decided && s.n == n;
    s.changed.clear();
    if (s.comparable) {
        // A move changes a few cells: whole columns are compared first.
        const int32_t* was = s.bottom.Cells().data();
        const int32_t* now = bottom.Cells().data();
        for (int col = 0; col < kLayerCells; col += kLayerSide) {
            if (std::memcmp(was + col, now + col, kLayerSide * sizeof(int32_t)) == 0) continue;
            for (int i = col; i < col + kLayerSide; ++i)
                if (was[i] != now[i]) s.changed.push_back(i);
        }
    }
    s.n = n;
    s.bottom = bottom;
    size_t total = 0;
    for (const StoneString& string : strings) total += string.points.size();
    s.points.resize(total);
    s.ends.resize(strings.size());
    s.decisions.clear();
    s.decided = true;
    return s;
}

const std::vector<int>* FlowerColoursMemo::ChangedCells() const {
    return state_ && state_->comparable ? &state_->changed : nullptr;
}
