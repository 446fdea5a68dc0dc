/*
 * Decides whether a string has an eye by flood-filling the regions around it and caching them.
 * Form classifies the cells of one layer for one colour and drops the earlier regions. Eye then
 * asks RegionOf for each neighbour of the string, and FormRegion fills a region on its first
 * request, so later strings reuse its counts and bordering stones.
 */
#include "model/eye_regions.h"

#include <algorithm>

namespace {

// The neighbours of an interior cell by index, in the order of kNeighbourSteps; interior cells
// have all four in the array.
constexpr std::array<int, 4> kIndexSteps{-kLayerSide, kLayerSide, -1, 1};

}  // namespace

void EyeRegions::Form(const Layer& bottom, int k, int n) {
    bottom_ = &bottom;
    regions_.clear();
    cells_.clear();
    ownColour_.clear();
    regionOf_.fill(kNotFormed);
    class_.fill(kOther);
    const auto& v = bottom.Cells();
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int idx = Layer::Index(c, r);
            // Every other value, like the cells outside 1..n, stays kOther: it stops a flood but
            // does not count as a bordering stone.
            class_[idx] = v[idx] == kEmpty || v[idx] == -k ? kRegionCell
                          : v[idx] == k                    ? kOwnColour
                                                           : kOther;
        }
    }
}

int EyeRegions::RegionOf(int cell) {
    int16_t& id = regionOf_[cell];
    if (id == kNotFormed)
        id = class_[cell] == kRegionCell ? static_cast<int16_t>(FormRegion(cell)) : kNoRegion;
    return id;
}

int EyeRegions::FormRegion(int start) {
    const auto& v = bottom_->Cells();
    const auto id = static_cast<int16_t>(regions_.size());
    Region region;
    // Regions are formed one at a time, so each one's cells and bordering stones lie contiguously
    // in the shared vectors, and a start and a count describe them.
    region.firstCell = static_cast<int>(cells_.size());
    region.firstNeighbour = static_cast<int>(ownColour_.size());
    regionOf_[start] = id;
    cells_.push_back(static_cast<int16_t>(start));
    // The cells list doubles as the flood-fill queue.
    for (size_t next = region.firstCell; next < cells_.size(); ++next) {
        const int p = cells_[next];
        (v[p] == kEmpty ? region.empty : region.opposing)++;
        for (int step : kIndexSteps) {
            const int q = p + step;
            if (class_[q] == kRegionCell) {
                if (regionOf_[q] == kNotFormed) {
                    regionOf_[q] = id;
                    cells_.push_back(static_cast<int16_t>(q));
                }
            } else if (class_[q] == kOwnColour && !seenNeighbour_[q]) {
                seenNeighbour_[q] = true;
                ownColour_.push_back(static_cast<int16_t>(q));
            }
        }
    }
    region.cellCount = static_cast<int>(cells_.size()) - region.firstCell;
    region.neighbourCount = static_cast<int>(ownColour_.size()) - region.firstNeighbour;
    // A stone can border several regions, so its mark must go before the next one is formed; only
    // the marks set here are undone.
    for (int i = 0; i < region.neighbourCount; ++i)
        seenNeighbour_[ownColour_[region.firstNeighbour + i]] = false;
    regions_.push_back(region);
    return id;
}

bool EyeRegions::Eye(const StoneString& s) {
    std::bitset<kLayerCells> inS;
    for (const MovePoint& p : s.points)
        if (Layer::InArray(p.col, p.row)) inS[Layer::Index(p.col, p.row)] = true;

    // Collects each region once, however many stones of the string touch it.
    std::vector<int>& touched = touched_;
    touched.clear();
    for (const MovePoint& p : s.points) {
        for (const MovePoint& q : Neighbours(p)) {
            if (!Layer::InArray(q.col, q.row)) continue;
            const int id = RegionOf(Layer::Index(q.col, q.row));
            if (id >= 0 && std::find(touched.begin(), touched.end(), id) == touched.end())
                touched.push_back(id);
        }
    }
    const auto& v = bottom_->Cells();
    for (int id : touched) {
        // The loop above has formed every region needed, so this reference and the iterator below
        // stay valid; forming one here could reallocate the vectors.
        const Region& region = regions_[id];
        const auto own = ownColour_.begin() + region.firstNeighbour;
        if (std::any_of(own, own + region.neighbourCount, [&inS](int cell) { return !inS[cell]; }))
            continue;
        if (region.opposing == 0) return true;
        if (region.empty == 0) continue;
        // Counts the cells with no neighbour in the string. With three empty points beside the
        // string and one opposing stone away from it, far is 1 and farEmpty 0: an eye. One more
        // empty point away from it makes farEmpty 1, and the region fails.
        int far = 0, farEmpty = 0;
        for (int i = 0; i < region.cellCount; ++i) {
            const int p = cells_[region.firstCell + i];
            const bool nextToS = std::any_of(kIndexSteps.begin(), kIndexSteps.end(),
                                             [&](int step) { return inS[p + step]; });
            if (nextToS) continue;
            ++far;
            if (v[p] == kEmpty) ++farEmpty;
        }
        if (far == 0 || farEmpty == 0) return true;
    }
    return false;
}
