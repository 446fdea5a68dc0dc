#include "model/eye_regions.h"

#include <algorithm>
#include <bitset>

EyeRegions::EyeRegions(const Layer& bottom, int k, int n) : bottom_(bottom) {
    regionOf_.fill(-1);
    auto interior = [n](MovePoint p) {
        return p.col >= 1 && p.col <= n && p.row >= 1 && p.row <= n;
    };
    auto inRegion = [&](MovePoint p) {
        const int v = bottom.At(p);
        return interior(p) && (v == kEmpty || v == -k);
    };
    cells_.reserve(n * n);
    std::bitset<kLayerCells> seenNeighbour;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!inRegion({c, r}) || regionOf_[Layer::Index(c, r)] >= 0) continue;
            const auto id = static_cast<int16_t>(regions_.size());
            Region region;
            region.firstCell = static_cast<int>(cells_.size());
            region.firstNeighbour = static_cast<int>(ownColour_.size());
            regionOf_[Layer::Index(c, r)] = id;
            cells_.push_back({c, r});
            // The cells list doubles as the flood-fill queue.
            for (size_t next = region.firstCell; next < cells_.size(); ++next) {
                const MovePoint p = cells_[next];
                (bottom.At(p) == kEmpty ? region.empty : region.opposing)++;
                for (const MovePoint& q : Neighbours(p)) {
                    if (inRegion(q)) {
                        int16_t& owner = regionOf_[Layer::Index(q.col, q.row)];
                        if (owner < 0) {
                            owner = id;
                            cells_.push_back(q);
                        }
                    } else if (interior(q) && bottom.At(q) == k) {
                        const int idx = Layer::Index(q.col, q.row);
                        if (!seenNeighbour[idx]) {
                            seenNeighbour[idx] = true;
                            ownColour_.push_back(static_cast<int16_t>(idx));
                        }
                    }
                }
            }
            region.cellCount = static_cast<int>(cells_.size()) - region.firstCell;
            region.neighbourCount = static_cast<int>(ownColour_.size()) - region.firstNeighbour;
            for (int i = 0; i < region.neighbourCount; ++i)
                seenNeighbour[ownColour_[region.firstNeighbour + i]] = false;
            regions_.push_back(region);
        }
    }
}

bool EyeRegions::Eye(const StoneString& s) const {
    std::bitset<kLayerCells> inS;
    for (const MovePoint& p : s.points)
        if (Layer::InArray(p.col, p.row)) inS[Layer::Index(p.col, p.row)] = true;
    auto nextToS = [&inS](MovePoint p) {
        for (const MovePoint& q : Neighbours(p))
            if (Layer::InArray(q.col, q.row) && inS[Layer::Index(q.col, q.row)]) return true;
        return false;
    };

    std::vector<int> touched;
    for (const MovePoint& p : s.points) {
        for (const MovePoint& q : Neighbours(p)) {
            if (!Layer::InArray(q.col, q.row)) continue;
            const int id = regionOf_[Layer::Index(q.col, q.row)];
            if (id >= 0 && std::find(touched.begin(), touched.end(), id) == touched.end())
                touched.push_back(id);
        }
    }
    for (int id : touched) {
        const Region& region = regions_[id];
        const auto own = ownColour_.begin() + region.firstNeighbour;
        if (std::any_of(own, own + region.neighbourCount, [&inS](int cell) { return !inS[cell]; }))
            continue;
        if (region.opposing == 0) return true;
        if (region.empty == 0) continue;
        int far = 0, farEmpty = 0;
        for (int i = 0; i < region.cellCount; ++i) {
            const MovePoint p = cells_[region.firstCell + i];
            if (nextToS(p)) continue;
            ++far;
            if (bottom_.At(p) == kEmpty) ++farEmpty;
        }
        if (far == 0 || farEmpty == 0) return true;
    }
    return false;
}
