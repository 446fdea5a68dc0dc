// Random command lines for the scenario script, biased toward play near existing stones so
// that captures, kos, flower groups and refusals happen often.
#pragma once

#include <random>
#include <string>

#include "model/document.h"

class RandomCommands {
  public:
    explicit RandomCommands(uint32_t seed) : rng_(seed) {}

    // One command line for the game in `doc` (read only, to aim clicks near stones).
    std::string Next(const CTessikDoc& doc);

  private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::string Point(const CTessikDoc& doc);

    std::mt19937 rng_;
};
