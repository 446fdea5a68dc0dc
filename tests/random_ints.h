// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Whole numbers in [lo, hi] from a seeded generator, for the tests' random games.
#pragma once

#include <cstdint>
#include <random>

class RandomInts {
  public:
    explicit RandomInts(uint32_t seed) : rng_(seed) {}
    int operator()(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  private:
    std::mt19937 rng_;
};
