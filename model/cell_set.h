// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// A set of a layer's cells by Layer::Index, walked in index (scan) order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "model/types.h"

struct CellSet {
    static constexpr int kWords = (kLayerCells + 63) / 64;
    std::array<uint64_t, kWords> words{};

    bool Has(int cell) const { return (words[cell >> 6] >> (cell & 63)) & 1; }
    void Add(int cell) { words[cell >> 6] |= uint64_t{1} << (cell & 63); }
    void Remove(int cell) { words[cell >> 6] &= ~(uint64_t{1} << (cell & 63)); }
    bool Intersects(const CellSet& other) const {
        uint64_t any = 0;
        for (int w = 0; w < kWords; ++w) any |= words[w] & other.words[w];
        return any != 0;
    }
    template <class F>
    void ForEach(F f) const {
        for (int w = 0; w < kWords; ++w)
            for (uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
                f(w * 64 + std::countr_zero(bits));
    }
};
