// The eye test answered from regions formed once per position and colour, instead of once per
// string: the answer depends only on the bottom layer, which stays fixed while flower colours
// are decided.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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

// The regions of the last bottom layer they were formed for, kept between the flower-colour
// decisions of one move: the layer changes only when a capture comes between them. A copy
// starts empty, so that positions kept by replay carry none.
class EyeRegionsMemo {
  public:
    EyeRegionsMemo() = default;
    EyeRegionsMemo(const EyeRegionsMemo&) {}
    EyeRegionsMemo& operator=(const EyeRegionsMemo&) {
        memo_.reset();
        return *this;
    }

    // The regions for strings of colour k on `bottom`, an n x n board.
    const EyeRegions& For(const Layer& bottom, int k, int n) {
        if (!memo_ || memo_->n != n || !(memo_->bottom == bottom)) {
            memo_ = std::make_unique<Memo>();
            memo_->bottom = bottom;
            memo_->n = n;
        }
        std::optional<EyeRegions>& r = memo_->regions[k == kBlack ? 0 : 1];
        if (!r) r.emplace(memo_->bottom, k, n);
        return *r;
    }

  private:
    struct Memo {
        Layer bottom;  // the regions refer to this copy
        int n = 0;
        std::optional<EyeRegions> regions[2];
    };
    std::unique_ptr<Memo> memo_;
};
