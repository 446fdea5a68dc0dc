// The eye test answered from regions formed once per position and colour, instead of once per
// string: the answer depends only on the bottom layer, which stays fixed while flower colours
// are decided.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/types.h"

class EyeRegions {
  public:
    // Regions of empty points and stones of colour -k on `bottom`, for strings of colour k.
    EyeRegions(const Layer& bottom, int k, int n);

    // True when one region touches `s`, no other stone of colour k, holds an empty point, and
    // has no opposing stone or every empty point next to `s`.
    bool Eye(const StoneString& s) const;

  private:
    struct Region {
        int firstCell = 0, cellCount = 0;            // in cells_
        int firstNeighbour = 0, neighbourCount = 0;  // in ownColour_: distinct cells holding k
        int opposing = 0, empty = 0;
    };

    const Layer& bottom_;
    std::vector<Region> regions_;
    std::vector<MovePoint> cells_;
    std::vector<int16_t> ownColour_;
    std::array<int16_t, kLayerCells> regionOf_;
};
