// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// States after the prefixes of a record (the replay positions, which the ko test reads too),
// made by applying the entries one by one from the state of the empty board.
//
// Memory stays bounded for any record: at most kMaxCheckpoints states at multiples of a stride
// that doubles as the record grows, the states at every kBlock-th entry of the last two strides
// visited, and the last few blocks walked whole, so that stepping through them costs nothing. A
// state far from all of them costs at most a stride of entries.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <deque>
#include <map>
#include <vector>

#include "model/types.h"

template <class State>
class PrefixCache {
  public:
    static constexpr int kBlock = 32;
    static constexpr size_t kWalkedBlocks = 4;
    static constexpr size_t kMaxCheckpoints = 256;

    void Clear() {
        valid_ = 0;
        stride_ = kBlock;
        empty_.clear();
        checkpoints_.clear();
        fine_.clear();
        recent_ = {-1, -1};
        walked_.clear();
    }

    // Drops the states made from entries that may have changed: the entries before
    // `unchangedBefore` are as they were at the last call, and the record's length bounds them.
    void Validate(const std::vector<MovePoint>& record, size_t unchangedBefore = 0) {
        const int kept = static_cast<int>(
            std::min({static_cast<size_t>(valid_), unchangedBefore, record.size()}));
        valid_ = kept;
        checkpoints_.resize(std::min<size_t>(checkpoints_.size(), kept / stride_));
        fine_.erase(fine_.upper_bound(kept), fine_.end());
        for (auto it = walked_.begin(); it != walked_.end();) {
            if (it->first >= kept) {
                it = walked_.erase(it);
                continue;
            }
            it->states.resize(std::min<size_t>(it->states.size(), kept - it->first));
            ++it;
        }
    }

    // How many states are kept: bounded whatever the record's length.
    size_t KeptStates() const {
        size_t n = empty_.size() + checkpoints_.size() + fine_.size();
        for (const Block& b : walked_) n += b.states.size();
        return n;
    }

    // True when the state after `count` entries is at hand without applying any entry.
    bool Holds(int count) const { return NearestKept(count) == count; }

    // The largest number of entries, at most `count`, whose state is at hand.
    int NearestKept(int count) const {
        int best = std::min(count / stride_, static_cast<int>(checkpoints_.size())) * stride_;
        if (const auto it = fine_.upper_bound(count); it != fine_.begin())
            best = std::max(best, std::prev(it)->first);
        for (const Block& b : walked_)
            if (count > b.first)
                best = std::max(best, std::min(count, b.first + static_cast<int>(b.states.size())));
        return best;
    }

    // The state after `count` entries of the record (at most its length), which Validate has
    // checked the cache against. start() makes the state of the empty board, apply(state, i)
    // applies entry i.
    template <class Start, class Apply>
    const State& After(int count, const std::vector<MovePoint>& record, Start start, Apply apply) {
        if (count == 0) {
            if (empty_.empty()) empty_.push_back(start());
            return empty_.front();
        }
        if (const State* s = Checkpoint(count)) return *s;
        for (auto it = walked_.begin(); it != walked_.end(); ++it) {
            if (count > it->first && count <= it->first + static_cast<int>(it->states.size())) {
                if (it != walked_.begin()) {
                    // push_front would invalidate `it`: take the block out first.
                    Block hit = std::move(*it);
                    walked_.erase(it);
                    walked_.push_front(std::move(hit));
                }
                return walked_.front().states[count - walked_.front().first - 1];
            }
        }
        // Walk the block of `count` from its start; a block walked while the record was shorter
        // (live play at its end) goes on from its last state.
        const int first = (count - 1) / kBlock * kBlock;
        Block walk{first, {}};
        for (auto it = walked_.begin(); it != walked_.end(); ++it) {
            if (it->first == first && !it->states.empty()) {
                walk = std::move(*it);
                walked_.erase(it);
                break;
            }
        }
        State s = walk.states.empty() ? Advance(first, INT_MAX, start, apply) : walk.states.back();
        const int last = std::min<int>(first + kBlock, static_cast<int>(record.size()));
        walk.states.reserve(last - first);
        for (int i = first + static_cast<int>(walk.states.size()); i < last; ++i) {
            Step(s, i, apply);
            walk.states.push_back(s);
        }
        walked_.push_front(std::move(walk));
        if (walked_.size() > kWalkedBlocks) walked_.pop_back();
        return walked_.front().states[count - first - 1];
    }

    // Makes the kept states on the way to the block of `count`, applying about `entries`
    // entries at most; true while more remain, after which After(count) applies at most a
    // block's entries.
    template <class Start, class Apply>
    bool Prepare(int count, int entries, Start start, Apply apply) {
        if (count < 1 || Holds(count)) return false;
        const int first = (count - 1) / kBlock * kBlock;
        if (NearestBoundary(first) == first) return false;
        Advance(first, std::max(entries / kBlock, 1), start, apply);
        return NearestBoundary(first) != first;
    }

  private:
    struct Block {
        int first = 0;  // states[i]: after first + 1 + i entries
        std::vector<State> states;
    };

    int Covered() const { return static_cast<int>(checkpoints_.size()) * stride_; }

    const State* Checkpoint(int count) const {
        if (count % stride_ == 0 && count / stride_ <= static_cast<int>(checkpoints_.size()))
            return &checkpoints_[count / stride_ - 1];
        if (const auto it = fine_.find(count); it != fine_.end()) return &it->second;
        return nullptr;
    }

    // The largest multiple of kBlock, at most `count`, whose state is kept (0 always is).
    int NearestBoundary(int count) const {
        int best = std::min(count / stride_, static_cast<int>(checkpoints_.size())) * stride_;
        if (const auto it = fine_.upper_bound(count); it != fine_.begin())
            best = std::max(best, std::prev(it)->first);
        return best;
    }

    // From the nearest kept state towards `target` (a multiple of kBlock), at most `blocks`
    // blocks, keeping the states on the way; answers the state reached.
    template <class Start, class Apply>
    State Advance(int target, int blocks, Start& start, Apply& apply) {
        int at = NearestBoundary(target);
        State s = at == 0 ? start() : *Checkpoint(at);
        for (; at < target && blocks > 0; --blocks) {
            for (int i = at; i < at + kBlock; ++i) Step(s, i, apply);
            at += kBlock;
            Keep(at, s);
        }
        return s;
    }

    // A block boundary's state: the next checkpoint, or one of the two strides visited last.
    void Keep(int count, const State& s) {
        if (count == Covered() + stride_) {
            checkpoints_.push_back(s);
            if (checkpoints_.size() > kMaxCheckpoints) Thin();
            return;
        }
        const int stride = count / stride_;
        if (stride != recent_[0]) {
            recent_[1] = recent_[0];
            recent_[0] = stride;
            std::erase_if(fine_, [this](const auto& kept) {
                const int other = kept.first / stride_;
                return other != recent_[0] && other != recent_[1];
            });
        }
        fine_.emplace(count, s);
    }

    // Half as many checkpoints, twice as far apart.
    void Thin() {
        std::deque<State> kept;
        for (size_t j = 1; j < checkpoints_.size(); j += 2)
            kept.push_back(std::move(checkpoints_[j]));
        checkpoints_ = std::move(kept);
        stride_ *= 2;
        fine_.clear();
        recent_ = {-1, -1};
    }

    template <class Apply>
    void Step(State& s, int i, Apply& apply) {
        apply(s, i);
        valid_ = std::max(valid_, i + 1);
    }

    int valid_ = 0;  // states are made from the record's first valid_ entries as they are now
    int stride_ = kBlock;
    std::array<int, 2> recent_{-1, -1};  // the strides whose block states fine_ keeps
    std::vector<State> empty_;           // the state of the empty board, once made
    // checkpoints_[j]: after (j + 1) * stride_ entries; a deque, so that a new one moves none of
    // the others (states are large).
    std::deque<State> checkpoints_;
    std::map<int, State> fine_;  // after that many entries, a multiple of kBlock
    std::deque<Block> walked_;   // the blocks last walked, the latest first
};
