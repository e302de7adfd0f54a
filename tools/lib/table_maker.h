#pragma once
// The shipped versus table "multi", made reproducibly from fixed seeds (the
// stage tables: tools/lib/stage_maker.h).

#include <string>
#include <vector>

#include "tools/lib/draws.h"
#include "tools/lib/stage_curve.h"

namespace tools {

// A shuffle of `length` quarter turns on the size that neither undoes its
// previous turn nor turns one layer the same way three times running.
std::vector<int> DrawShuffle(int cubeSize, int length, Draws& draws);

// The whole text of the resource: a header line and one line per row.
std::string VersusTableText();

// Shortest shuffles of the length for the simulated races, from a fixed seed.
std::vector<std::vector<int>> RaceShuffles(int length);

// Shuffle lengths of the versus rows, from the simulated opponent.
std::vector<int> VersusShuffleLengths();

}  // namespace tools
