#pragma once
// The shipped stage tables "cube2stage" ... "cube8stage" and the versus table
// "multi", made reproducibly from fixed seeds. The rules of the difficulty
// curve are written at the top of tools/make_tables.cpp.

#include <string>
#include <vector>

#include "tools/lib/draws.h"

namespace tools {

inline constexpr int kLongestShuffle = 55;  // the map tool's longest shuffle

struct StageTerms {
  int shuffleLength;
  int moveCount;
  int twoStar;
  int threeStar;
  int warningNum;
};

// The curve: what stage `stageNum` (1..500) of size `cubeSize` asks.
StageTerms StageTermsFor(int cubeSize, int stageNum);

// A shuffle of `length` quarter turns on the size that neither undoes its
// previous turn nor turns one layer the same way three times running.
std::vector<int> DrawShuffle(int cubeSize, int length, Draws& draws);

// The whole text of a table resource: a header line and one line per record.
std::string StageTableText(int cubeSize);
std::string VersusTableText();

// Shuffle lengths of the versus rows, from the simulated opponent.
std::vector<int> VersusShuffleLengths();

}  // namespace tools
