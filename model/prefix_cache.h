// States after the prefixes of a record (the replay positions, which the ko test reads too),
// made by applying the entries one by one from the state of the empty board. Memory stays
// bounded per entry: only every kStride-th state is kept, and the last few strides that were
// walked are kept whole, so that stepping through them costs nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

#include "model/types.h"

template <class State>
class PrefixCache {
  public:
    static constexpr int kStride = 32;
    static constexpr size_t kWalkedStrides = 4;

    void Clear() {
        entries_.clear();
        empty_.clear();
        checkpoints_.clear();
        walked_.clear();
    }

    // Drops the states made from entries that the record no longer has. The entries before
    // `unchangedBefore` are known to be as they were at the last call, which saves comparing
    // them.
    void Validate(const std::vector<MovePoint>& record, size_t unchangedBefore = 0) {
        size_t same = std::min({unchangedBefore, entries_.size(), record.size()});
        while (same < entries_.size() && same < record.size() && entries_[same] == record[same])
            ++same;
        if (same == entries_.size()) return;
        entries_.resize(same);
        const int kept = static_cast<int>(same);
        checkpoints_.resize(std::min(checkpoints_.size(), same / kStride));
        for (auto it = walked_.begin(); it != walked_.end();) {
            if (it->first >= kept) {
                it = walked_.erase(it);
                continue;
            }
            it->states.resize(std::min<size_t>(it->states.size(), kept - it->first));
            ++it;
        }
    }

    // True when the state after `count` entries is at hand without applying any entry.
    bool Holds(int count) const {
        if (count == 0) return true;
        if (count % kStride == 0 && count / kStride <= static_cast<int>(checkpoints_.size()))
            return true;
        for (const Stride& s : walked_)
            if (count > s.first && count <= s.first + static_cast<int>(s.states.size()))
                return true;
        return false;
    }
    // How many leading entries are covered by kept states.
    int Covered() const { return static_cast<int>(checkpoints_.size()) * kStride; }

    // The state after `count` entries of the record (at most its length), which Validate has
    // checked the cache against. start() makes the state of the empty board, apply(state, i)
    // applies entry i.
    template <class Start, class Apply>
    const State& After(int count, const std::vector<MovePoint>& record, Start start, Apply apply) {
        if (count == 0) {
            if (empty_.empty()) empty_.push_back(start());
            return empty_.front();
        }
        if (count % kStride == 0 && count / kStride <= static_cast<int>(checkpoints_.size()))
            return checkpoints_[count / kStride - 1];
        for (auto it = walked_.begin(); it != walked_.end(); ++it) {
            if (count > it->first && count <= it->first + static_cast<int>(it->states.size())) {
                if (it != walked_.begin()) {
                    // push_front would invalidate `it`: take the stride out first.
                    Stride hit = std::move(*it);
                    walked_.erase(it);
                    walked_.push_front(std::move(hit));
                }
                return walked_.front().states[count - walked_.front().first - 1];
            }
        }
        // Walk from the kept state before `count` to the end of its stride; a stride walked while
        // the record was shorter (live play at its end) goes on from its last state.
        const int first = (count - 1) / kStride * kStride;
        KeepStrides(first, record, start, apply);
        Stride walk{first, {}};
        for (auto it = walked_.begin(); it != walked_.end(); ++it) {
            if (it->first == first && !it->states.empty()) {
                walk = std::move(*it);
                walked_.erase(it);
                break;
            }
        }
        State s = !walk.states.empty() ? walk.states.back()
                  : first == 0         ? start()
                                       : checkpoints_[first / kStride - 1];
        const int last = std::min<int>(first + kStride, static_cast<int>(record.size()));
        for (int i = first + static_cast<int>(walk.states.size()); i < last; ++i) {
            Step(s, i, record, apply);
            walk.states.push_back(s);
        }
        if (last == first + kStride && Covered() == first) checkpoints_.push_back(s);
        walked_.push_front(std::move(walk));
        if (walked_.size() > kWalkedStrides) walked_.pop_back();
        return walked_.front().states[count - first - 1];
    }

    // Keeps the states of the whole strides up to `count` entries (a multiple of kStride), at
    // most `strides` more of them, without keeping the states between.
    template <class Start, class Apply>
    void KeepStrides(int count, const std::vector<MovePoint>& record, Start start, Apply apply,
                     int strides = -1) {
        if (Covered() >= count || strides == 0) return;
        // One state walks on through the strides; each checkpoint is a copy of it.
        State s = Covered() == 0 ? start() : checkpoints_.back();
        for (; Covered() < count && strides != 0; --strides) {
            const int from = Covered();
            for (int i = from; i < from + kStride; ++i) Step(s, i, record, apply);
            checkpoints_.push_back(s);
        }
    }

  private:
    struct Stride {
        int first = 0;  // states[i]: after first + 1 + i entries
        std::vector<State> states;
    };

    template <class Apply>
    void Step(State& s, int i, const std::vector<MovePoint>& record, Apply& apply) {
        apply(s, i);
        if (static_cast<int>(entries_.size()) <= i) entries_.push_back(record[i]);
    }

    std::vector<MovePoint> entries_;  // the record prefix the states were made from
    std::vector<State> empty_;        // the state of the empty board, once made
    std::vector<State> checkpoints_;  // checkpoints_[j]: after (j + 1) * kStride entries
    std::deque<Stride> walked_;       // the strides last walked, the latest first
};
