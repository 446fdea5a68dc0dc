// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Flower colours: which colour each flower group counts as, from its neighbours' eyes.
#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "model/position.h"

namespace {

// The holographic value of a flower group from the black and white strings next to it, with
// (b1, w1) and without (b0, w0) an eye.
int Decide(int b1, int b0, int w1, int w0) {
    if (b1 + w1 == 0) return kFlower;
    if (b1 > w1) return kBlack;
    if (w1 > b1) return kWhite;
    if (b0 > w0) return kBlack;
    if (w0 > b0) return kWhite;
    return kFlower;
}

}  // namespace

// Each string's neighbours are found through a cell map and each eye answered once per string,
// and the last decisions are taken again when nothing they read has changed.
void Position::RecomputeFlowerColours() {
    const int n = size_;
    const StringList& list = bottomStrings_;
    const Layer& layer = bottom_;
    if (const auto* decided = flowerMemo_.Decided(layer, list, n)) {
        for (const FlowerColoursMemo::Decision& d : *decided) {
            const MovePoint p{d.cell / kLayerSide, d.cell % kLayerSide};
            holo_.Set(p, d.holo);
        }
        return;
    }
    flowerMemo_.Begin(layer, n);
    FlowerColoursMemo::Scratch& scratch = flowerMemo_.Storage();
    // The answers hear of every change, also while no flower stands.
    scratch.answers.Keep(flowerMemo_.ChangedCells());
    // Taken as groups are found: flower groups are on the board, so their neighbours are all in
    // the array.
    FlowerColoursMemo::FlowerCells ungrouped = flowerMemo_.Flowers();
    if (std::all_of(ungrouped.begin(), ungrouped.end(), [](uint64_t w) { return w == 0; })) {
        flowerMemo_.TakeStrings(list, [](size_t, MovePoint) {});
        return;
    }
    const auto& v = layer.Cells();

    // Each string's value and consistency, and which string lists each cell, as the memo takes
    // the points. Only black and white strings count for a group, so only they are looked up.
    auto& facts = scratch.strings;
    facts.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        facts[i] = {layer.At(list[i].points.front()), true, -1, 0, 0};
    std::array<int16_t, kLayerCells> owner;
    owner.fill(-1);
    auto& moreOwners = scratch.moreOwners;  // a cell listed twice, e.g. a dud point
    moreOwners.clear();
    std::vector<FlowerColoursMemo::Decision>& decisions =
        flowerMemo_.TakeStrings(list, [&](size_t i, MovePoint p) {
            const int32_t k = facts[i].k;
            if (k != kBlack && k != kWhite) return;
            // A point beyond the array reads as border and is next to no flower.
            if (!Layer::InArray(p.col, p.row)) {
                facts[i].consistent = false;
                return;
            }
            const int idx = Layer::Index(p.col, p.row);
            // Written only when it fails, so that points do not wait on each other.
            if (v[idx] != k) facts[i].consistent = false;
            if (owner[idx] < 0) {
                owner[idx] = static_cast<int16_t>(i);
            } else if (owner[idx] != static_cast<int>(i)) {
                moreOwners.emplace_back(idx, static_cast<int>(i));
            }
        });

    auto hasEye = [&](int id) {
        FlowerColoursMemo::Scratch::StringFacts& f = facts[id];
        if (f.eye < 0) {
            const StoneString& s = list[id];
            bool eye;
            if (f.consistent && (f.k == kBlack || f.k == kWhite)) {
                const int known = scratch.answers.Find(f.k, s);
                if (known >= 0) {
                    eye = known == 1;
                } else {
                    EyeAnswers::Cells read;
                    eye = scratch.search.Eye(layer, n, f.k, s, read);
                    scratch.answers.Add(f.k, s, eye, read);
                }
            } else {
                eye = HasEye(s);
            }
            f.eye = eye;
        }
        return f.eye == 1;
    };

    constexpr int kWords = static_cast<int>(std::tuple_size_v<FlowerColoursMemo::FlowerCells>);
    auto take = [&ungrouped](int idx) {
        const uint64_t bit = uint64_t{1} << (idx & 63);
        const bool was = ungrouped[idx >> 6] & bit;
        ungrouped[idx >> 6] &= ~bit;
        return was;
    };
    auto& group = scratch.group;
    auto& touches = scratch.touches;
    uint32_t groups = 0;
    for (int word = 0; word < kWords; ++word) {
        while (ungrouped[word] != 0) {
            // Lowest index first: the scan order, column by column.
            const int start = word * 64 + std::countr_zero(ungrouped[word]);
            take(start);
            group.assign(1, static_cast<int16_t>(start));
            touches.clear();
            ++groups;
            for (size_t next = 0; next < group.size(); ++next) {
                for (int step : kNeighbourIndexSteps) {
                    const int q = group[next] + step;
                    const int w = v[q];
                    if (w == kFlower) {
                        if (take(q)) group.push_back(static_cast<int16_t>(q));
                    } else if (w == kBlack || w == kWhite) {
                        const uint8_t side = w == kBlack ? 1 : 2;
                        auto touch = [&](int id) {
                            FlowerColoursMemo::Scratch::StringFacts& f = facts[id];
                            if (f.touchedBy != groups) {
                                f.touchedBy = groups;
                                f.touch = 0;
                                touches.push_back(id);
                            }
                            f.touch |= side;
                        };
                        if (owner[q] >= 0) touch(owner[q]);
                        if (!moreOwners.empty())
                            for (const auto& [cell, id] : moreOwners)
                                if (cell == q) touch(id);
                    }
                }
            }
            int b1 = 0, b0 = 0, w1 = 0, w0 = 0;
            for (const int id : touches) {
                const FlowerColoursMemo::Scratch::StringFacts& f = facts[id];
                if (f.k == kBlack && (f.touch & 1)) ++(hasEye(id) ? b1 : b0);
                if (f.k == kWhite && (f.touch & 2)) ++(hasEye(id) ? w1 : w0);
            }
            const int holo = Decide(b1, b0, w1, w0);
            for (const int cell : group) {
                holo_.Set(cell / kLayerSide, cell % kLayerSide, holo);
                decisions.push_back({static_cast<int16_t>(cell), static_cast<int8_t>(holo)});
            }
        }
    }
}

bool Position::HasEye(const StoneString& s) const {
    const int k = bottom_.At(s.points.front());
    if (k != kBlack && k != kWhite) return false;
    const int n = size_;

    // Regions: maximal groups of empty points and opposing stones, bounded by k, flowers, edge.
    Layer region;
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r) region.Set(c, r, kBorder);
    StringList regions;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int v = bottom_.At(c, r);
            const bool inRegion = v == kEmpty || v == -k;
            region.Set(c, r, inRegion ? kRegion : v);
            if (inRegion) AddStoneToStrings(regions, region, c, r);
        }
    }
    for (const MovePoint& p : s.points) region.Set(p, kEmpty);

    for (const StoneString& rg : regions) {
        if (CountLiberties(region, rg) == 0) continue;       // does not touch s
        if (CollectNeighbours(region, rg, k) > 0) continue;  // touches another string of k
        int opposing = 0, empty = 0;
        for (const MovePoint& p : rg.points) {
            const int v = bottom_.At(p);
            if (v == -k) ++opposing;
            if (v == kEmpty) ++empty;
        }
        if (opposing == 0) return true;
        if (empty == 0) continue;
        int far = 0, farEmpty = 0;
        for (const MovePoint& p : rg.points) {
            const auto nbs = Neighbours(p);
            const bool nextToS = std::any_of(
                nbs.begin(), nbs.end(), [&region](MovePoint q) { return region.At(q) == kEmpty; });
            if (nextToS) continue;
            ++far;
            if (bottom_.At(p) == kEmpty) ++farEmpty;
        }
        if (far == 0 || farEmpty == 0) return true;
    }
    return false;
}

int Position::CollectNeighbours(const Layer& layer, const StoneString& s, int colour) {
    std::vector<MovePoint> out;
    for (const MovePoint& p : s.points) {
        for (const MovePoint& q : Neighbours(p)) {
            if (layer.At(q) == colour && std::find(out.begin(), out.end(), q) == out.end())
                out.push_back(q);
        }
    }
    return static_cast<int>(out.size());
}
