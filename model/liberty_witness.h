// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// A holographic layer on which every black and white string had a liberty, kept by replay right
// after a capture pass over strings just formed from the layer. On a later layer a black or white
// string without a liberty must then hold or touch a cell that differs from the kept one, so only
// the strings there need a look to know that a capture pass would take nothing.
//
// A copy starts with nothing kept, so that the positions replay keeps carry no scratch.
#pragma once

#include <memory>

#include "model/types.h"

class LibertyWitness {
  public:
    LibertyWitness() = default;
    LibertyWitness(const LibertyWitness&) {}
    LibertyWitness& operator=(const LibertyWitness&) {
        kept_.reset();
        return *this;
    }
    LibertyWitness(LibertyWitness&&) noexcept = default;
    LibertyWitness& operator=(LibertyWitness&&) noexcept = default;

    // `holo`: every black and white string of its n x n interior has a liberty.
    void Keep(const Layer& holo, int n);
    // True when every black and white string of the interior of `holo` has a liberty, as the
    // kept layer shows; false when one may lack one, or nothing is kept for this size.
    bool EveryStringHasLiberty(const Layer& holo, int n) const;

  private:
    struct Kept {
        int n = 0;
        Layer holo;
    };
    std::unique_ptr<Kept> kept_;
};
