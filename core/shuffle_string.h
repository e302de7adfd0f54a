#pragma once
// Shuffle strings: move codes in decimal, each preceded by "|" ("|12|25|3|41").
// They carry stage and versus shuffles, the classic history and the map tool's
// records. Also the random shuffle generator's move choice.

#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace game {

enum class ShufflePieces {
  // Every piece after the first, which is the empty text before the leading "|".
  FromSecond,
  // Every non-empty piece (the classic resume reader).
  NonEmpty,
};

// The codes of a shuffle string. Pieces that are not whole numbers (hostile or
// damaged text) are left out, so a bad piece never stops the rest.
std::vector<int> ParseShuffleString(std::string_view text, ShufflePieces pieces);
void AppendMoveCode(std::string& shuffle, int code);
std::string FormatShuffleString(const std::vector<int>& codes);

// Generated move kinds: 1 X true, 2 X false, 3 Y true, 4 Y false, 5 Z true, 6 Z false.
// Picks the kind after `previous` (0 at the start). `afterX` carries the
// X, Y, Z, Y, X ... cycle from call to call and starts false; two moves in a
// row never share an axis.
int NextShuffleKind(int previous, bool& afterX, platform::RandomSource& random);
// The move code of a generated kind on a layer.
int ShuffleKindCode(int kind, int layer);
// A fresh random shuffle string of `moves` moves on an N-cube, by the rules above.
std::string MakeShuffleString(int cubeSize, int moves, platform::RandomSource& random);

}  // namespace game
