// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/counting.h"

#include <cstdlib>
#include <vector>

// Works on the digits as text and builds a whole number of 1/kUnit parts, so no binary fraction is
// involved: "-7.50" loses its sign and last zero and becomes -7500000000.
std::optional<Komi> Komi::Parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // No point at all leaves the fraction empty and passes, but a point needs digits on both
    // sides: "7" is read, while "7.", ".5" and "-" give nothing.
    if (!digits(whole) || (point != std::string_view::npos && !digits(fraction))) return {};
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    // Tested after the zeros are stripped, so "0007.5000000000" still fits. At most 18 digits
    // reach units, which therefore stays inside int64_t.
    if (whole.size() > 9 || fraction.size() > 9) return {};
    int64_t units = 0;
    for (char ch : whole) units = units * 10 + (ch - '0');
    // Runs nine times whatever the length, with zeros for the missing places: "25" adds 250000000,
    // a quarter of kUnit.
    for (size_t i = 0; i < 9; ++i)
        units = units * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return Komi(negative ? -units : units);
}

std::string Komi::Format(int64_t units) {
    std::string text = units < 0 ? "-" : "";
    const int64_t magnitude = std::llabs(units);
    text += std::to_string(magnitude / kUnit);
    std::string fraction = std::to_string(magnitude % kUnit);
    // to_string gives no leading zeros, yet they count after the point: 0.05 leaves 50000000,
    // eight digits, padded to "050000000" and trimmed to "05". A whole number loses all its digits
    // here and is written without a point.
    fraction.insert(0, 9 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string Komi::ToString() const {
    return Format(units_);
}

std::string Komi::Result(int margin) const {
    // Integer arithmetic, so 0 is an exact draw. Margin 7 against komi 7.5 gives -500000000,
    // written W+0.5; the letter carries the sign, so Format gets the absolute value.
    const int64_t units = int64_t{margin} * kUnit - units_;
    if (units == 0) return "0";
    return (units > 0 ? "B+" : "W+") + Format(std::llabs(units));
}

namespace {

// The value a count sees at a cell: dead stones are gone.
int Counted(const Layer& holo, const CellSet& dead, int col, int row) {
    if (dead.Has(Layer::Index(col, row))) return kEmpty;
    return holo.At(col, row);
}

}  // namespace

// Each empty region is flooded once, from its first point in scan order, and then given whole to
// the one colour that borders it. Undecided flowers and cells off the board keep the initial 0.
AreaOwners OwnersOfArea(const Layer& holo, int n, const CellSet& dead) {
    AreaOwners owners{};
    CellSet seen;
    std::vector<MovePoint> region;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int v = Counted(holo, dead, c, r);
            if (v == kBlack || v == kWhite) owners[Layer::Index(c, r)] = static_cast<int8_t>(v);
            if (v != kEmpty || seen.Has(Layer::Index(c, r))) continue;
            // The region of empty points from here, and the colours of the stones around it.
            bool black = false, white = false;
            region.assign(1, {c, r});
            seen.Add(Layer::Index(c, r));
            // region is both the queue and the list of points to assign. It grows during the walk,
            // so it is indexed: push_back may move its storage.
            for (size_t i = 0; i < region.size(); ++i) {
                for (const MovePoint& q : Neighbours(region[i])) {
                    if (!IsOnBoard(q, n)) continue;
                    const int w = Counted(holo, dead, q.col, q.row);
                    black |= w == kBlack;
                    white |= w == kWhite;
                    if (w != kEmpty || seen.Has(Layer::Index(q.col, q.row))) continue;
                    seen.Add(Layer::Index(q.col, q.row));
                    region.push_back(q);
                }
            }
            // Equal means both colours or neither, so a shared region and a board without stones
            // stay at 0.
            if (black == white) continue;
            for (const MovePoint& q : region)
                owners[Layer::Index(q.col, q.row)] = black ? kBlack : kWhite;
        }
    }
    return owners;
}

AreaCount CountArea(const Layer& holo, int n, const CellSet& dead) {
    AreaCount count;
    // Covers the whole array, not just the n x n board; the other cells hold 0 and add to neither
    // side.
    for (int8_t owner : OwnersOfArea(holo, n, dead)) {
        count.black += owner == kBlack;
        count.white += owner == kWhite;
    }
    return count;
}

CellSet GroupAt(const Layer& holo, int n, MovePoint p) {
    CellSet group;
    if (!IsOnBoard(p, n)) return group;
    const int value = holo.At(p);
    if (value != kBlack && value != kWhite && value != kFlower) return group;
    std::vector<MovePoint> stones{p};
    group.Add(Layer::Index(p.col, p.row));
    for (size_t i = 0; i < stones.size(); ++i) {
        for (const MovePoint& q : Neighbours(stones[i])) {
            if (!IsOnBoard(q, n) || holo.At(q) != value || group.Has(Layer::Index(q.col, q.row)))
                continue;
            // Marked when queued, not when visited, so a stone reached from two neighbours enters
            // the list once.
            group.Add(Layer::Index(q.col, q.row));
            stones.push_back(q);
        }
    }
    return group;
}

// The group is found without looking at dead, so a second call on a marked group reaches the same
// stones and clears them.
void ToggleDead(CellSet& dead, const Layer& holo, int n, MovePoint p) {
    const CellSet group = GroupAt(holo, n, p);
    // Must come before the index below, which is meant for points on the board.
    if (!IsOnBoard(p, n)) return;
    // The mark at p decides for the whole group, so a partly marked group ends up uniform instead
    // of flipping stone by stone.
    const bool marked = dead.Has(Layer::Index(p.col, p.row));
    group.ForEach([&](int cell) {
        if (marked)
            dead.Remove(cell);
        else
            dead.Add(cell);
    });
}
