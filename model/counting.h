// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The end of a game: area counting on the holographic position, as Chinese rules count a game
// of Go, with the flowers as they count.
//
// - A point holding a stone counts for the colour that stone counts as: a flower counted black
//   or white for that colour, an undecided flower for nobody.
// - An empty region (empty points connected through empty points) counts for Black when every
//   stone next to it counts black or is an undecided flower and at least one counts black; the
//   same for White. A region touching both colours, or only undecided flowers, counts for
//   nobody; the edge of the board never spoils a region.
// - Strings marked dead are taken off for the count: their points are empty for the regions and
//   count for whoever surrounds them.
// - The result is Black's points - White's points - komi.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/cell_set.h"
#include "model/types.h"

// A komi exactly as written (7.5, 0.25, -3), so that it and the margins of a count come back
// in the same digits, never as a rounded binary fraction.
class Komi {
  public:
    Komi() = default;  // 0
    // -?[0-9]+(.[0-9]+)?, with at most 9 digits before and after the point once leading and
    // trailing zeros are gone; nothing for any other text.
    static std::optional<Komi> Parse(std::string_view text);
    static Komi FromHalves(int halves) { return Komi(int64_t{halves} * (kUnit / 2)); }
    // 7.5: a game's komi until it is set, and the one SGF leaves unwritten.
    static Komi Default() { return FromHalves(15); }

    // The shortest decimal form: 7.5, 7, -3, 0.5.
    std::string ToString() const;
    // The result of a count with `margin` = Black's points - White's points, as SGF writes it:
    // B+3.5, W+0.5, 0 for a draw.
    std::string Result(int margin) const;

    friend bool operator==(const Komi&, const Komi&) = default;

  private:
    static constexpr int64_t kUnit = 1'000'000'000;  // the value is units_ / kUnit
    explicit Komi(int64_t units) : units_(units) {}
    static std::string Format(int64_t units);

    int64_t units_ = 0;
};

struct AreaCount {
    int black = 0;
    int white = 0;
    friend bool operator==(const AreaCount&, const AreaCount&) = default;
};

// Whose each point of the n x n board is, by Layer::Index: 1 Black, -1 White, 0 nobody; with
// the cells of `dead` taken off the holographic layer.
using AreaOwners = std::array<int8_t, kLayerCells>;
AreaOwners OwnersOfArea(const Layer& holo, int n, const CellSet& dead);
// The points of each side, as the owners add up.
AreaCount CountArea(const Layer& holo, int n, const CellSet& dead);

// The stones connected to p that have its value on the holographic layer (a black or white
// string with the flowers that count as its colour, or a group of undecided flowers); empty when
// p holds no stone or lies off the board.
CellSet GroupAt(const Layer& holo, int n, MovePoint p);

// Marks the group at p dead, or alive again when it is marked; nothing without a stone at p.
void ToggleDead(CellSet& dead, const Layer& holo, int n, MovePoint p);
