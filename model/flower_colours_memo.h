// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// What the fast flower colours keep between calls on one position. The decisions depend on the
// bottom layer, its strings and the board size alone, so the same inputs give the last decisions
// again without deciding. It also lends the eye search its storage. A copy starts empty, so that
// positions kept by replay carry none.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/eye_answers.h"
#include "model/eye_search.h"
#include "model/types.h"

class FlowerColoursMemo {
  public:
    // One flower cell's colour: its value in the holographic layer.
    struct Decision {
        int16_t cell;  // Layer::Index
        int8_t holo;
    };

    FlowerColoursMemo() = default;
    FlowerColoursMemo(const FlowerColoursMemo&) {}
    FlowerColoursMemo& operator=(const FlowerColoursMemo&) {
        state_.reset();
        return *this;
    }

    // The decisions made last, when they were made for these inputs; otherwise none.
    const std::vector<Decision>* Decided(const Layer& bottom, const StringList& strings,
                                         int n) const;

    // The flower cells of the board (not of the whole array), one bit per Layer::Index.
    using FlowerCells = std::array<uint64_t, (kLayerCells + 63) / 64>;

    // Forgets the last decisions and takes the bottom layer and the board size of new inputs;
    // their strings follow by TakeStrings.
    void Begin(const Layer& bottom, int n);
    // After Begin: the cells (Layer::Index) where its layer differs from the previous Begin's, in
    // index order; none when there was none or it had another board size.
    const std::vector<int>* ChangedCells() const;
    // After Begin: the flower cells of its layer.
    const FlowerCells& Flowers() const { return state_->flowers; }
    // After Begin: takes the strings of the inputs, showing `visit(i, p)` every point p of
    // string i as it is taken, in list order; answers the list that the new decisions go into,
    // empty.
    template <class Visit>
    std::vector<Decision>& TakeStrings(const StringList& strings, Visit&& visit);

    // Storage that one decision uses and leaves to the next.
    struct Scratch {
        struct StringFacts {
            int32_t k;           // the value at the first point
            bool consistent;     // every point holds k (known when k is black or white)
            int8_t eye;          // 1, 0, or -1 not known
            uint8_t touch;       // lists a black (1), a white (2) neighbour cell of the group
            uint32_t touchedBy;  // the last group that touched it
        };
        std::vector<StringFacts> strings;             // per string in the list
        std::vector<int16_t> group;                   // the flower group's cells
        std::vector<int> touches;                     // the strings next to the group
        std::vector<std::pair<int, int>> moreOwners;  // (cell, string) after the first
        EyeSearch search;
        EyeAnswers answers;  // of consistent black and white strings, call to call
    };
    // After Begin.
    Scratch& Storage() { return state_->scratch; }

  private:
    struct State {
        bool begun = false;
        bool decided = false;     // the strings were taken after the last Begin
        bool comparable = false;  // `changed` holds the changes from the previous layer
        int n = 0;
        Layer bottom;
        FlowerCells flowers{};
        std::vector<MovePoint> points;  // the strings' points, one string after the other
        std::vector<uint32_t> ends;     // per string: the end of its points in `points`
        std::vector<int> changed;
        std::vector<Decision> decisions;  // valid while `decided`
        Scratch scratch;
    };
    // Room for the points of `strings`, in `points` and `ends`.
    void Reserve(const StringList& strings);

    std::unique_ptr<State> state_;
};

template <class Visit>
std::vector<FlowerColoursMemo::Decision>& FlowerColoursMemo::TakeStrings(const StringList& strings,
                                                                         Visit&& visit) {
    Reserve(strings);
    State& s = *state_;
    MovePoint* out = s.points.data();
    for (size_t i = 0; i < strings.size(); ++i) {
        for (const MovePoint& p : strings[i].points) {
            *out++ = p;
            visit(i, p);
        }
        s.ends[i] = static_cast<uint32_t>(out - s.points.data());
    }
    s.decided = true;
    return s.decisions;
}
