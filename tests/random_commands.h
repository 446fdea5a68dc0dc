// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Random command lines for the scenario script, biased toward play near existing stones so
// that captures, kos, flower groups and refusals happen often.
#pragma once

#include <string>

#include "model/document.h"
#include "tests/random_ints.h"

class RandomCommands {
  public:
    explicit RandomCommands(uint32_t seed) : uniform_(seed) {}

    // One command line for the game in `doc` (read only, to aim clicks near stones).
    std::string Next(const CTessikDoc& doc);

  private:
    std::string Point(const CTessikDoc& doc);

    RandomInts uniform_;
};
