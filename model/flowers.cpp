// Flower colours: which colour each flower group counts as, from its neighbours' eyes.
#include <algorithm>
#include <array>
#include <bitset>
#include <optional>

#include "model/position.h"

namespace {

struct FlowerColour {
    int shown;
    int holo;
};

FlowerColour Decide(int b1, int b0, int w1, int w0) {
    constexpr FlowerColour kUndecided{kFlower, kFlower};
    constexpr FlowerColour kCountsBlack{kShownFlowerBlack, kBlack};
    constexpr FlowerColour kCountsWhite{kShownFlowerWhite, kWhite};
    if (b1 + w1 == 0) return kUndecided;
    if (b1 > w1) return kCountsBlack;
    if (w1 > b1) return kCountsWhite;
    if (b0 > w0) return kCountsBlack;
    if (w0 > b0) return kCountsWhite;
    return kUndecided;
}

bool ListsAny(const StoneString& s, const std::vector<MovePoint>& cells) {
    return std::any_of(cells.begin(), cells.end(), [&s](MovePoint p) { return s.Lists(p); });
}

}  // namespace

void Position::RecomputeFlowerColours() {
    if (algorithms_ == Algorithms::kLiteral)
        RecomputeFlowerColoursLiteral();
    else
        RecomputeFlowerColoursFast();
}

void Position::RecomputeFlowerColoursWithoutFarStone(MovePoint p, int valueBefore) {
    const int n = size_;
    const bool far = p.col < 0 || p.col > n + 1 || p.row < 0 || p.row > n + 1;
    const bool alone = !m_bottomStrings.empty() && m_bottomStrings.back().points.size() == 1 &&
                       m_bottomStrings.back().points.front() == p;
    // While no border cell has held a stone, no string joins points beyond the border to the
    // board's: a string is next to a flower group, and read at all, only through board cells.
    bool borderUntouched = true;
    for (int i = 0; i <= n + 1; ++i) {
        borderUntouched &=
            m_bottomBoard.At(0, i) == kBorder && m_bottomBoard.At(n + 1, i) == kBorder;
        borderUntouched &=
            m_bottomBoard.At(i, 0) == kBorder && m_bottomBoard.At(i, n + 1) == kBorder;
    }
    if (algorithms_ == Algorithms::kLiteral || !far || !alone || !borderUntouched) {
        RecomputeFlowerColours();
        return;
    }
    // Replay's last decisions were made without the stone, and so are found again.
    StoneString stone = std::move(m_bottomStrings.back());
    m_bottomStrings.pop_back();
    const int value = m_bottomBoard.At(p);
    m_bottomBoard.Set(p, valueBefore);
    RecomputeFlowerColours();
    m_bottomBoard.Set(p, value);
    m_bottomStrings.push_back(std::move(stone));
}

void Position::SetFlowerColour(const std::vector<MovePoint>& group, int b1, int b0, int w1,
                               int w0) {
    const FlowerColour colour = Decide(b1, b0, w1, w0);
    for (const MovePoint& p : group) {
        m_shownBoard.Set(p, colour.shown);
        m_holoBoard.Set(p, colour.holo);
    }
}

void Position::RecomputeFlowerColoursLiteral() {
    const int n = size_;
    const StringList& list = m_bottomStrings;
    const Layer& layer = m_bottomBoard;
    Layer flowerBoard;
    StringList flowerStrings;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            flowerBoard.Set(c, r, layer.At(c, r));
            if (layer.At(c, r) == kFlower) AddStoneToStrings(flowerStrings, flowerBoard, c, r);
        }
    }

    for (const StoneString& f : flowerStrings) {
        std::vector<MovePoint> blackCells, whiteCells;
        for (const MovePoint& p : f.points) {
            for (const MovePoint& q : Neighbours(p)) {
                if (layer.At(q) == kBlack) blackCells.push_back(q);
                if (layer.At(q) == kWhite) whiteCells.push_back(q);
            }
        }
        int b1 = 0, b0 = 0, w1 = 0, w0 = 0;
        for (const StoneString& s : list) {
            const int k = layer.At(s.points.front());
            if (k == kBlack && ListsAny(s, blackCells)) {
                ++(HasEye(s) ? b1 : b0);
            } else if (k == kWhite && ListsAny(s, whiteCells)) {
                ++(HasEye(s) ? w1 : w0);
            }
        }
        SetFlowerColour(f.points, b1, b0, w1, w0);
    }
}

// The same decisions with each string's neighbours found through a cell map and each eye
// answered once per string.
void Position::RecomputeFlowerColoursFast() {
    const int n = size_;
    const StringList& list = m_bottomStrings;
    const Layer& layer = m_bottomBoard;
    if (const auto* decided = flowerMemo_.Decided(layer, list, n)) {
        for (const FlowerColoursMemo::Decision& d : *decided) {
            const MovePoint p{d.cell / kLayerSide, d.cell % kLayerSide};
            m_shownBoard.Set(p, d.shown);
            m_holoBoard.Set(p, d.holo);
        }
        return;
    }
    std::vector<FlowerColoursMemo::Decision>& decisions = flowerMemo_.Decide(layer, list, n);
    const auto& v = layer.Cells();
    bool anyFlower = false;
    for (int c = 1; c <= n && !anyFlower; ++c)
        for (int r = 1; r <= n && !anyFlower; ++r) anyFlower = v[Layer::Index(c, r)] == kFlower;
    if (!anyFlower) return;

    FlowerColoursMemo::Scratch& scratch = flowerMemo_.Storage();
    scratch.answers.Keep(m_bottomBoard, n);
    std::array<int16_t, kLayerCells> owner;
    owner.fill(-1);
    auto& moreOwners = scratch.moreOwners;  // a cell listed twice, e.g. a dud point
    moreOwners.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        for (const MovePoint& p : list[i].points) {
            // A point beyond the array is next to no flower.
            if (!Layer::InArray(p.col, p.row)) continue;
            const int idx = Layer::Index(p.col, p.row);
            if (owner[idx] < 0) {
                owner[idx] = static_cast<int16_t>(i);
            } else if (owner[idx] != static_cast<int>(i)) {
                moreOwners.emplace_back(idx, static_cast<int>(i));
            }
        }
    }

    std::vector<int8_t>& eyeOf = scratch.eyes;
    eyeOf.assign(list.size(), -1);
    auto hasEye = [&](int id) {
        if (eyeOf[id] < 0) {
            const StoneString& s = list[id];
            const int k = m_bottomBoard.At(s.points.front());
            const bool consistent = std::all_of(s.points.begin(), s.points.end(), [&](MovePoint p) {
                return m_bottomBoard.At(p) == k;
            });
            bool eye;
            if (consistent && (k == kBlack || k == kWhite)) {
                const int known = scratch.answers.Find(k, s);
                if (known >= 0) {
                    eye = known == 1;
                } else {
                    EyeAnswers::Cells read;
                    eye = scratch.search.Eye(m_bottomBoard, n, k, s, read);
                    scratch.answers.Add(k, s, eye, read);
                }
            } else {
                eye = HasEye(s);
            }
            eyeOf[id] = eye;
        }
        return eyeOf[id] == 1;
    };

    // Flower groups are on the board, so their neighbours are all in the array.
    constexpr std::array<int, 4> kIndexSteps{-kLayerSide, kLayerSide, -1, 1};
    auto onBoard = [n](int idx) { return ::IsOnBoard({idx / kLayerSide, idx % kLayerSide}, n); };
    std::bitset<kLayerCells> grouped;
    auto& group = scratch.group;
    auto& touches = scratch.touches;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int start = Layer::Index(c, r);
            if (v[start] != kFlower || grouped[start]) continue;
            group.assign(1, static_cast<int16_t>(start));
            grouped[start] = true;
            touches.clear();
            for (size_t next = 0; next < group.size(); ++next) {
                for (int step : kIndexSteps) {
                    const int q = group[next] + step;
                    const int w = v[q];
                    if (w == kFlower && !grouped[q] && onBoard(q)) {
                        grouped[q] = true;
                        group.push_back(static_cast<int16_t>(q));
                    } else if (w == kBlack || w == kWhite) {
                        auto touch = [&](int id) {
                            auto t = std::find_if(touches.begin(), touches.end(),
                                                  [id](const auto& x) { return x.id == id; });
                            if (t == touches.end()) {
                                touches.push_back({id, false, false});
                                t = touches.end() - 1;
                            }
                            (w == kBlack ? t->black : t->white) = true;
                        };
                        if (owner[q] >= 0) touch(owner[q]);
                        for (const auto& [cell, id] : moreOwners)
                            if (cell == q) touch(id);
                    }
                }
            }
            int b1 = 0, b0 = 0, w1 = 0, w0 = 0;
            for (const auto& t : touches) {
                const int k = layer.At(list[t.id].points.front());
                if (k == kBlack && t.black) ++(hasEye(t.id) ? b1 : b0);
                if (k == kWhite && t.white) ++(hasEye(t.id) ? w1 : w0);
            }
            const FlowerColour colour = Decide(b1, b0, w1, w0);
            for (const int cell : group) {
                const MovePoint p{cell / kLayerSide, cell % kLayerSide};
                m_shownBoard.Set(p, colour.shown);
                m_holoBoard.Set(p, colour.holo);
                decisions.push_back({static_cast<int16_t>(cell), static_cast<int8_t>(colour.shown),
                                     static_cast<int8_t>(colour.holo)});
            }
        }
    }
}

bool Position::HasEye(const StoneString& s) const {
    const int k = m_bottomBoard.At(s.points.front());
    if (k != kBlack && k != kWhite) return false;
    const int n = size_;

    // Regions: maximal groups of empty points and opposing stones, bounded by k, flowers, edge.
    Layer region;
    for (int c = 0; c < kLayerSide; ++c)
        for (int r = 0; r < kLayerSide; ++r) region.Set(c, r, kBorder);
    StringList regions;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int v = m_bottomBoard.At(c, r);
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
            const int v = m_bottomBoard.At(p);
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
            if (m_bottomBoard.At(p) == kEmpty) ++farEmpty;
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
