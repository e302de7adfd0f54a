// The stage and versus tables: split into lines as the store does, every line
// read as a stage record and as a versus row, and their shuffles parsed.

#include "data/stage_tables.h"

#include <array>
#include <string>

#include "data/game_kinds.h"
#include "fuzz/lib/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::array<std::string, game::kStageCount> lines;
  game::ReadTableLines(fuzz::Text(data, size), lines);
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (const auto stage = game::ParseStageRecord(line)) game::ShuffleMoves(stage->shuffleCount, stage->shuffleData);
    if (const auto row = game::ParseVersusRow(line)) game::ShuffleMoves(row->shuffleCount, row->shuffleData);
  }
  return 0;
}
