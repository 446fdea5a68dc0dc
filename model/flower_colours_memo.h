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

    // Forgets the last decisions and takes these inputs, showing `visit(i, p)` every point p of
    // string i as it is taken, in list order; answers the list that the new decisions go into,
    // empty.
    template <class Visit>
    std::vector<Decision>& Decide(const Layer& bottom, const StringList& strings, int n,
                                  Visit&& visit);
    // After Decide: the cells (Layer::Index) where its bottom layer differs from the previous
    // Decide's, in index order; none when there was none or it had another board size.
    const std::vector<int>* ChangedCells() const;

    // Storage that one decision uses and leaves to the next.
    struct Scratch {
        struct StringFacts {
            int32_t k;           // the value at the first point
            bool consistent;     // every point holds k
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
    Scratch& Storage() {
        if (!state_) state_ = std::make_unique<State>();
        return state_->scratch;
    }

  private:
    struct State {
        bool decided = false;
        bool comparable = false;  // `changed` holds the changes from the previous inputs
        int n = 0;
        Layer bottom;
        std::vector<MovePoint> points;  // the strings' points, one string after the other
        std::vector<uint32_t> ends;     // per string: the end of its points in `points`
        std::vector<int> changed;
        std::vector<Decision> decisions;  // valid while `decided`
        Scratch scratch;
    };
    // Takes the layer and the size of the points, keeping the changes of the layer.
    State& Begin(const Layer& bottom, const StringList& strings, int n);

    std::unique_ptr<State> state_;
};

template <class Visit>
std::vector<FlowerColoursMemo::Decision>& FlowerColoursMemo::Decide(const Layer& bottom,
                                                                    const StringList& strings,
                                                                    int n, Visit&& visit) {
    State& s = Begin(bottom, strings, n);
    MovePoint* out = s.points.data();
    for (size_t i = 0; i < strings.size(); ++i) {
        for (const MovePoint& p : strings[i].points) {
            *out++ = p;
            visit(i, p);
        }
        s.ends[i] = static_cast<uint32_t>(out - s.points.data());
    }
    return s.decisions;
}
