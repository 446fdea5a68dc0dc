// What the fast flower colours keep between calls on one position. The decisions depend on the
// bottom layer, its strings and the board size alone, so the same inputs give the last decisions
// again without deciding; the eye regions depend on the bottom layer alone. A copy starts empty,
// so that positions kept by replay carry none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/eye_regions.h"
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

    // The eye regions for strings of colour k on the bottom layer last given to Decide.
    EyeRegions& Regions(int k);

    // Scratch storage of one decision: per string of the list, its eye answer (-1 unknown).
    std::vector<int8_t>& Eyes() { return state_->eyes; }

  private:
    struct State {
        bool decided = false;
        int n = 0;
        Layer bottom;                     // the regions refer to this copy
        std::vector<MovePoint> points;    // the strings' points, one string after the other
        std::vector<uint32_t> ends;       // per string: the end of its points in `points`
        std::vector<Decision> decisions;  // valid while `decided`
        std::optional<EyeRegions> regions[2];
        bool formed[2] = {false, false};  // regions[i] formed for `bottom`
        std::vector<int8_t> eyes;
    };
    std::unique_ptr<State> state_;
};
