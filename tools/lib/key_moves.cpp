#include "tools/lib/key_moves.h"

#include <array>

namespace tools {

std::optional<game::NotationMove> KeyMoveFor(int moveCode, const game::ViewAxes& view, int cubeSize) {
  const std::optional<game::LayerTurn> wanted = game::DecodeMoveCode(moveCode);
  if (!wanted) return std::nullopt;
  using game::NotationLetter;
  constexpr std::array kFaces{NotationLetter::R, NotationLetter::L, NotationLetter::U,
                              NotationLetter::D, NotationLetter::F, NotationLetter::B};
  for (const NotationLetter letter : kFaces) {
    // Depth 0 is the face itself; an inner layer is typed with its digit first.
    for (int depth = 0; depth < cubeSize; depth = depth == 0 ? 2 : depth + 1) {
      for (const bool prime : {false, true}) {
        const game::NotationMove move{letter, prime, false, depth};
        const game::NotationTurns turns = game::TurnsOf(move, view, cubeSize);
        if (turns.count == 1 && turns.turns[0] == *wanted) return move;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::vector<int>> UndoingCodes(const std::vector<int>& history) {
  std::vector<int> codes;
  codes.reserve(history.size());
  for (std::size_t i = history.size(); i-- > 0;) {
    const std::optional<int> inverse = game::InverseMoveCode(history[i]);
    if (!inverse) return std::nullopt;
    codes.push_back(*inverse);
  }
  return codes;
}

}  // namespace tools
