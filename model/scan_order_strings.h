// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The strings of a layer's interior in scan order, kept from one forming to the next.
//
// Forming them from nothing walks every cell of the board, and replay forms them several times
// per entry while only a few cells change in between. The strings are a function of the layer
// alone: each is a connected group of cells of one value; the list is ordered by each string's
// last cell in scan order (column by column, top to bottom), and a string's points come in the
// order that adding its cells one by one in scan order gives them (AddStoneToStrings on a fresh
// list). That order depends on the string's own cells only. So only the strings that hold a
// changed cell or lie next to one are formed again, from their cells and the changed cells; every
// other string stays exactly what it was.
//
// A copy starts from the empty board, so that the positions replay keeps carry no scratch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/types.h"

class ScanOrderStrings {
  public:
    ScanOrderStrings();
    ScanOrderStrings(const ScanOrderStrings&);
    ScanOrderStrings& operator=(const ScanOrderStrings&);
    ScanOrderStrings(ScanOrderStrings&&) noexcept;
    ScanOrderStrings& operator=(ScanOrderStrings&&) noexcept;
    ~ScanOrderStrings();

    // Writes the strings of the interior of `layer` (n x n) into `list`, whose strings lend their
    // storage; answers the index of the string that lists `locate`, or -1.
    int Form(StringList& list, const Layer& layer, int n, MovePoint locate);
    // Form, then `stone` on p (which `layer` holds empty) added to the list as
    // Position::AddStoneToStrings adds it.
    void FormThenAdd(StringList& list, const Layer& layer, int n, MovePoint p, int stone);

  private:
    struct State;
    State& Ready(int n);
    // The kept strings made those of `layer`.
    State& Update(const Layer& layer, int n);

    std::unique_ptr<State> state_;
};
