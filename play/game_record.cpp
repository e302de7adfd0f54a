/*
 * Writes a shuffle as one text, seven comma-ended numbers and then the moves, and parses that text
 * back into move codes.
 */
#include "play/game_record.h"

#include "core/shuffle_string.h"

namespace game {

std::string GameRecord::RecordHead(int size, int shuffleNum) const {
  std::string head;
  for (int value : {stageNum, size, roundMove, shuffleNum, star1Move, star2Move, star3Move}) {
    head += std::to_string(value);
    head += ',';
  }
  return head;
}

std::string GameRecord::MakeshuffleCount(int size, int shuffleNum, platform::RandomSource& random) {
  const std::string head = RecordHead(size, shuffleNum);
  shuffleData += MakeShuffleString(size, shuffleNum, random);
  return head + shuffleData;
}

std::vector<std::int32_t> GameRecord::MakeFreshShuffle(int size, platform::RandomSource& random) {
  // MakeshuffleCount appends to shuffleData and returns all of it, so an old shuffle left here
  // would come out ahead of the new one.
  stageData.clear();
  shuffleData.clear();
  if (shuffleTimes <= 0) return {};
  stageData = MakeshuffleCount(size, shuffleTimes, random);
  return ParseShuffleString(stageData, ShufflePieces::FromSecond);
}

}  // namespace game
