/*
 * Remembers the inputs of the last flower decision and gives its result back while board size,
 * strings and bottom layer still compare equal. Decide marks the inputs as decided before its
 * caller has filled the returned list, so the caller must fill it before Decided is next asked.
 */
#include "model/flower_colours_memo.h"

const std::vector<FlowerColoursMemo::Decision>* FlowerColoursMemo::Decided(
    const Layer& bottom, const StringList& strings, int n) const {
    if (!state_ || !state_->decided || state_->n != n || state_->ends.size() != strings.size())
        return nullptr;
    // The layer first: a miss is usually the entry's own cell, which stops its compare early.
    if (!(state_->bottom == bottom)) return nullptr;
    size_t at = 0;
    for (size_t i = 0; i < strings.size(); ++i) {
        const std::vector<MovePoint>& points = strings[i].points;
        // The ends are running totals: strings of 2 and 3 points give 2 and 5. Checked first, they
        // keep at inside the stored points.
        if (state_->ends[i] != at + points.size()) return nullptr;
        for (const MovePoint& p : points)
            if (!(state_->points[at++] == p)) return nullptr;
    }
    return &state_->decisions;
}

std::vector<FlowerColoursMemo::Decision>& FlowerColoursMemo::Decide(const Layer& bottom,
                                                                    const StringList& strings,
                                                                    int n) {
    if (!state_) state_ = std::make_unique<State>();
    State& s = *state_;
    s.n = n;
    s.bottom = bottom;
    s.points.clear();
    s.ends.clear();
    for (const StoneString& string : strings) {
        s.points.insert(s.points.end(), string.points.begin(), string.points.end());
        s.ends.push_back(static_cast<uint32_t>(s.points.size()));
    }
    s.decisions.clear();
    s.decided = true;
    return s.decisions;
}
