// What the fast flower colours keep between calls on one position. The decisions depend on the
// bottom layer, its strings and the board size alone, so the same inputs give the last decisions
// again without deciding. It also lends the eye search its storage. A copy starts empty, so that
// positions kept by replay carry none.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/eye_answers.h"
#include "model/eye_search.h"
#include "model/types.h"

class FlowerColoursMemo {
  public:
    // One flower cell's colour: its values in the shown and the holographic layer.
    struct Decision {
        int16_t cell;  // Layer::Index
        int8_t shown;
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

    // Forgets the last decisions and takes these inputs; answers the list that the new
    // decisions go into, empty.
    std::vector<Decision>& Decide(const Layer& bottom, const StringList& strings, int n);

    // Storage that one decision uses and leaves to the next.
    struct Scratch {
        struct Touch {
            int id;             // in the string list
            bool black, white;  // lists a black, a white neighbour cell of the group
        };
        std::vector<int8_t> eyes;                     // per string: 1, 0, or -1 not known
        std::vector<int16_t> group;                   // the flower group's cells
        std::vector<Touch> touches;                   // the strings next to the group
        std::vector<std::pair<int, int>> moreOwners;  // (cell, string) after the first
        EyeSearch search;
        EyeAnswers answers;  // of consistent black and white strings, call to call
    };
    // Valid after Decide.
    Scratch& Storage() { return state_->scratch; }

  private:
    struct State {
        bool decided = false;
        int n = 0;
        Layer bottom;
        std::vector<MovePoint> points;    // the strings' points, one string after the other
        std::vector<uint32_t> ends;       // per string: the end of its points in `points`
        std::vector<Decision> decisions;  // valid while `decided`
        Scratch scratch;
    };
    std::unique_ptr<State> state_;
};
