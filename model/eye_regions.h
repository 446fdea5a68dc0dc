// The eye test answered from regions formed once per position and colour, instead of once per
// string: the answer depends only on the bottom layer, which stays fixed while flower colours
// are decided. A region is formed when an eye test first reaches it, so that regions no tested
// string touches cost nothing.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "model/types.h"

class EyeRegions {
  public:
    // Regions of empty points and stones of colour -k on `bottom`, for strings of colour k. The
    // regions refer to `bottom`, which must outlive them and stay unchanged.
    EyeRegions(const Layer& bottom, int k, int n) { Form(bottom, k, n); }

    // The same, in place of the regions formed before, whose storage is kept.
    void Form(const Layer& bottom, int k, int n);

    // True when one region touches `s`, no other stone of colour k, holds an empty point, and
    // has no opposing stone or every empty point next to `s`.
    bool Eye(const StoneString& s);

  private:
    struct Region {
        int firstCell = 0, cellCount = 0;            // in cells_
        int firstNeighbour = 0, neighbourCount = 0;  // in ownColour_: distinct cells holding k
        int opposing = 0, empty = 0;
    };
    static constexpr int16_t kNotFormed = -1;                     // regionOf_: not looked at yet
    static constexpr int16_t kNoRegion = -2;                      // regionOf_: in no region
    enum CellClass : int8_t { kOther, kRegionCell, kOwnColour };  // of an interior cell

    // The region of a cell in the array, formed now when it is not yet; kNoRegion for none.
    int RegionOf(int cell);
    int FormRegion(int start);

    const Layer* bottom_ = nullptr;
    std::vector<Region> regions_;
    std::vector<int16_t> cells_;      // Layer::Index of each region's cells
    std::vector<int16_t> ownColour_;  // Layer::Index
    std::array<int8_t, kLayerCells> class_;
    std::array<int16_t, kLayerCells> regionOf_;
    std::bitset<kLayerCells> seenNeighbour_;  // clear between regions
    std::vector<int> touched_;                // scratch of Eye
};
