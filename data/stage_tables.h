#pragma once
// The shipped stage and versus tables: text resources whose first line is a
// header and whose every further line is one record of fields split at ",".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One stage: field 1 size, 2 shuffle moves, 3 move allowance, 4 and 5 the
// two- and three-star thresholds (moves left), 6 a kept number, 7 the shuffle
// text, 8 the warning threshold. Field 0 is not read.
struct StageRecord {
  int cubeSize = 0;
  int shuffleCount = 0;
  int moveCount = 0;
  int twoStar = 0;
  int threeStar = 0;
  int fileName = 0;
  std::string shuffleData;
  int warningNum = 0;
};

// One versus row: field 2 shuffle moves, field 4 the shuffle text.
struct VersusRecord {
  int shuffleCount = 0;
  std::string shuffleData;
};

// Entry i of `lines` becomes line i + 1 of the text (line 0 is the header);
// entries past the text's end become empty. "\r\n" line ends are read too.
void ReadTableLines(std::string_view text, std::span<std::string> lines);

// The codes of a shuffle text "|c|c|c" (empty text: no codes). Nothing when a
// part is not a non-negative integer or the text does not start with "|".
std::optional<std::vector<int>> ParseShuffleCodes(std::string_view text);

// The moves a game shuffles with: none when the record's count is 0, whatever
// its shuffle text holds, and none for a text that does not read.
std::vector<int> ShuffleMoves(int shuffleCount, std::string_view shuffleData);

// Nothing when a field is missing or does not read, the size is not 2..8, a
// count is negative or the shuffle text is malformed.
std::optional<StageRecord> ParseStageRecord(std::string_view line);
std::optional<VersusRecord> ParseVersusRow(std::string_view line);

// "stageSelect.xml": the size of the stage-select tab last chosen.
std::string StageSelectText(int stageSelectKind, std::string_view existing = {});
std::optional<int> ReadStageSelectKind(std::string_view text);

}  // namespace game
