/*
 * Reads and writes shuffles as text, a run of move codes with a bar before each, and picks random
 * turns for new ones. Parsing takes such text back to codes and can drop a leading record head.
 * The generator carries the previous kind and the afterX flag from one pick to the next, so
 * callers must pass both along unchanged.
 */
#include "core/shuffle_string.h"

#include <charconv>

namespace game {
namespace {

std::string_view TrimSpaces(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// Uniform pick of the pair that starts at `first` (kinds first and first + 1).
int PickPair(int first, platform::RandomSource& random) { return first + random.Range(0, 2); }

}  // namespace

// With FromSecond, "1,3,|2|30" yields 2 and 30. Empty pieces and pieces that are not whole numbers
// are dropped silently, so empty text gives an empty list.
std::vector<int> ParseShuffleString(std::string_view text, ShufflePieces pieces) {
  std::vector<int> codes;
  bool first = true;
  while (true) {
    const auto bar = text.find('|');
    const std::string_view piece = TrimSpaces(text.substr(0, bar));
    const bool skip = first && pieces == ShufflePieces::FromSecond;
    first = false;
    int code = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), code);
    // The number must fill the piece: "12a" parses as 12 but ends before the "a", so it is
    // rejected.
    if (!skip && !piece.empty() && error == std::errc{} && end == piece.data() + piece.size()) {
      codes.push_back(code);
    }
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  return codes;
}

void AppendMoveCode(std::string& shuffle, int code) {
  shuffle += '|';
  shuffle += std::to_string(code);
}

std::string FormatShuffleString(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) AppendMoveCode(text, code);
  return text;
}

// Kinds 1 and 2 are X, 3 and 4 Y, 5 and 6 Z, so two turns in a row never share an axis. From X the
// axes run X, Y, Z, Y, X; afterX tells a Y turn which way to go on.
int NextShuffleKind(int previous, bool& afterX, platform::RandomSource& random) {
  switch (previous) {
    case 1:
    case 2: afterX = true; return PickPair(3, random);
    case 3:
    case 4: return afterX ? PickPair(5, random) : PickPair(1, random);
    case 5:
    case 6: afterX = false; return PickPair(3, random);
    default: return random.Range(1, 7);
  }
}

// Matches EncodeMoveCode: kind 4 with layer 3 gives 30, the Y turn with direction false.
int ShuffleKindCode(int kind, int layer) { return layer + 9 * (kind - 1); }

// Builds only the codes, without a record head, so the text starts with a bar. Zero or fewer moves
// give an empty string.
std::string MakeShuffleString(int cubeSize, int moves, platform::RandomSource& random) {
  std::string shuffle;
  int previous = 0;
  bool afterX = false;
  for (int move = 0; move < moves; ++move) {
    const int kind = NextShuffleKind(previous, afterX, random);
    AppendMoveCode(shuffle, ShuffleKindCode(kind, random.Range(1, cubeSize + 1)));
    previous = kind;
  }
  return shuffle;
}

}  // namespace game
