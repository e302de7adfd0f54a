#pragma once
// The record of the game being played: its stage number and move thresholds,
// its shuffle, and the record text the generator and the map tool write
// ("stage,size,moves,shuffles,star1,star2,star3,|code|code...").

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class RandomSource;
}

namespace game {

struct GameRecord {
  // The head of a record text: stageNum, size, roundMove, shuffleNum, star1..3Move, each with ",".
  std::string RecordHead(int size, int shuffleNum) const;
  // Appends `shuffleNum` random moves to shuffleData; returns the head and all of shuffleData.
  std::string MakeshuffleCount(int size, int shuffleNum, platform::RandomSource& random);
  // Forgets the last shuffle and, for shuffleTimes > 0, generates a new one; returns its codes.
  std::vector<std::int32_t> MakeFreshShuffle(int size, platform::RandomSource& random);

  std::int32_t stageNum = 1;
  std::int32_t roundMove = 100;
  std::int32_t star1Move = 10;
  std::int32_t star2Move = 30;
  std::int32_t star3Move = 50;
  std::int32_t shuffleTimes = 0;
  std::string shuffleData;  // the generator's shuffle string
  std::string stageData;    // the whole record text, or the stage's shuffle string
};

}  // namespace game
