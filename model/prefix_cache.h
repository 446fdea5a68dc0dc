// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// States after the prefixes of a record (the replay positions, which the ko test reads too),
// made by applying the entries one by one from the state of the empty board.
//
// Memory stays bounded for any record: at most kMaxCheckpoints states at multiples of a stride
// that doubles as the record grows, the states at every kBlock-th entry of the last two strides
// visited, and the last few blocks walked whole, so that stepping through them costs nothing. A
// state far from all of them costs at most a stride of entries.
//
// States are held by pointer, so that thinning and reordering copy none, and a state let go is
// written over by the next one kept instead of being freed (states are large).
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "model/types.h"

template <class State>
class PrefixCache {
  public:
    static constexpr int kBlock = 32;
    static constexpr size_t kWalkedBlocks = 4;
    static constexpr size_t kMaxCheckpoints = 256;
    static constexpr size_t kSpares = kBlock;

    PrefixCache() = default;
    // A copy holds copies of the states.
    PrefixCache(const PrefixCache& other)
        : valid_(other.valid_),
          stride_(other.stride_),
          recent_(other.recent_),
          walked_(other.walked_) {
        if (other.empty_) empty_ = std::make_unique<State>(*other.empty_);
        for (const auto& s : other.checkpoints_)
            checkpoints_.push_back(std::make_unique<State>(*s));
        for (const auto& [count, s] : other.fine_)
            fine_.emplace(count, std::make_unique<State>(*s));
    }
    PrefixCache& operator=(const PrefixCache& other) {
        if (this != &other) *this = PrefixCache(other);
        return *this;
    }
    PrefixCache(PrefixCache&&) noexcept = default;
    PrefixCache& operator=(PrefixCache&&) noexcept = default;

    void Clear() {
        valid_ = 0;
        stride_ = kBlock;
        empty_.reset();
        checkpoints_.clear();
        fine_.clear();
        recent_ = {-1, -1};
        walked_.clear();
        spare_.clear();
    }

    // Drops the states made from entries that may have changed: the entries before
    // `unchangedBefore` are as they were at the last call, and the record's length bounds them.
    void Validate(const std::vector<MovePoint>& record, size_t unchangedBefore = 0) {
        const int kept = static_cast<int>(
            std::min({static_cast<size_t>(valid_), unchangedBefore, record.size()}));
        valid_ = kept;
        while (checkpoints_.size() > static_cast<size_t>(kept / stride_)) {
            LetGo(std::move(checkpoints_.back()));
            checkpoints_.pop_back();
        }
        for (auto it = fine_.upper_bound(kept); it != fine_.end(); it = fine_.erase(it))
            LetGo(std::move(it->second));
        for (auto it = walked_.begin(); it != walked_.end();) {
            const size_t keep = it->first >= kept ? 0 : kept - it->first;
            while (it->states.size() > keep) {
                LetGo(std::move(it->states.back()));
                it->states.pop_back();
            }
            if (it->states.empty()) {
                it = walked_.erase(it);
                continue;
            }
            ++it;
        }
    }

    // How many states are kept: bounded whatever the record's length.
    size_t KeptStates() const {
        size_t n = (empty_ ? 1 : 0) + checkpoints_.size() + fine_.size();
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
            if (!empty_) empty_ = std::make_unique<State>(start());
            return *empty_;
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
                return *walked_.front().states[count - walked_.front().first - 1];
            }
        }
        // Walk the block of `count` from its start; a block walked while the record was shorter
        // (live play at its end) goes on from its last state.
        const int first = (count - 1) / kBlock * kBlock;
        Block walk(first);
        for (auto it = walked_.begin(); it != walked_.end(); ++it) {
            if (it->first == first && !it->states.empty()) {
                walk = std::move(*it);
                walked_.erase(it);
                break;
            }
        }
        State s = walk.states.empty() ? Advance(first, INT_MAX, start, apply) : *walk.states.back();
        const int last = std::min<int>(first + kBlock, static_cast<int>(record.size()));
        walk.states.reserve(last - first);
        for (int i = first + static_cast<int>(walk.states.size()); i < last; ++i) {
            Step(s, i, apply);
            walk.states.push_back(Copy(s));
        }
        walked_.push_front(std::move(walk));
        if (walked_.size() > kWalkedBlocks) {
            for (auto& state : walked_.back().states) LetGo(std::move(state));
            walked_.pop_back();
        }
        return *walked_.front().states[count - first - 1];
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
        std::vector<std::unique_ptr<State>> states;

        explicit Block(int firstEntry = 0) : first(firstEntry) {}
        Block(const Block& other) : first(other.first) {
            for (const auto& s : other.states) states.push_back(std::make_unique<State>(*s));
        }
        Block(Block&&) noexcept = default;
        Block& operator=(Block&&) noexcept = default;
    };

    // A kept copy of `s`, written over a state let go when there is one.
    std::unique_ptr<State> Copy(const State& s) {
        if (spare_.empty()) return std::make_unique<State>(s);
        std::unique_ptr<State> kept = std::move(spare_.back());
        spare_.pop_back();
        *kept = s;
        return kept;
    }
    // A state no longer kept; a few wait to be written over.
    void LetGo(std::unique_ptr<State> s) {
        if (spare_.size() < kSpares) spare_.push_back(std::move(s));
    }

    int Covered() const { return static_cast<int>(checkpoints_.size()) * stride_; }

    const State* Checkpoint(int count) const {
        if (count % stride_ == 0 && count / stride_ <= static_cast<int>(checkpoints_.size()))
            return checkpoints_[count / stride_ - 1].get();
        if (const auto it = fine_.find(count); it != fine_.end()) return it->second.get();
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
            checkpoints_.push_back(Copy(s));
            if (checkpoints_.size() > kMaxCheckpoints) Thin();
            return;
        }
        const int stride = count / stride_;
        if (stride != recent_[0]) {
            recent_[1] = recent_[0];
            recent_[0] = stride;
            for (auto it = fine_.begin(); it != fine_.end();) {
                const int other = it->first / stride_;
                if (other == recent_[0] || other == recent_[1]) {
                    ++it;
                    continue;
                }
                LetGo(std::move(it->second));
                it = fine_.erase(it);
            }
        }
        if (auto& kept = fine_[count])
            *kept = s;
        else
            kept = Copy(s);
    }

    // Half as many checkpoints, twice as far apart.
    void Thin() {
        size_t kept = 0;
        for (size_t j = 0; j < checkpoints_.size(); ++j) {
            if (j % 2 == 1)
                checkpoints_[kept++] = std::move(checkpoints_[j]);
            else
                LetGo(std::move(checkpoints_[j]));
        }
        checkpoints_.resize(kept);
        stride_ *= 2;
        for (auto& [count, state] : fine_) LetGo(std::move(state));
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
    std::array<int, 2> recent_{-1, -1};                // the strides whose block states fine_ keeps
    std::unique_ptr<State> empty_;                     // the state of the empty board, once made
    std::vector<std::unique_ptr<State>> checkpoints_;  // [j]: after (j + 1) * stride_ entries
    std::map<int, std::unique_ptr<State>> fine_;  // after that many entries, a multiple of kBlock
    std::deque<Block> walked_;                    // the blocks last walked, the latest first
    std::vector<std::unique_ptr<State>> spare_;   // let go, to be written over
};
