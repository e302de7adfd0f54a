/*
 * Turns the text of the stage and versus tables into checked records. ReadTableLines cuts out the
 * record lines, ParseStageRecord or ParseVersusRow reads one such line, and ShuffleMoves gives the
 * codes held in a shuffle text. Both record parsers run ParseShuffleCodes only as a test and keep
 * the text itself, so a record that was accepted holds a shuffle text that reads.
 */
#include "data/stage_tables.h"

#include "data/text_values.h"

namespace game {
namespace {

constexpr int kMinCubeSize = 2;
constexpr int kMaxCubeSize = 8;

// "7" gives 7, while "-1" and text that is no integer both give nothing, so callers have one
// failure to test for.
std::optional<int> Count(std::string_view text) {
  const std::optional<int> value = ParseInt(text);
  return value && *value >= 0 ? value : std::nullopt;
}

}  // namespace

void ReadTableLines(std::string_view text, std::span<std::string> lines) {
  std::vector<std::string_view> all = Split(text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A text that is too short still writes an empty string here, which clears whatever the
    // caller's entry held before.
    std::string_view line = i + 1 < all.size() ? all[i + 1] : std::string_view();
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines[i] = line;
  }
}

std::optional<std::vector<int>> ParseShuffleCodes(std::string_view text) {
  std::vector<int> codes;
  if (text.empty()) return codes;
  const std::vector<std::string_view> parts = Split(text, '|');
  // "|3|0" splits into "", "3" and "0": the empty front part proves the leading bar, and the codes
  // start at part 1.
  if (!parts.front().empty()) return std::nullopt;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::optional<int> code = Count(parts[i]);
    if (!code) return std::nullopt;
    codes.push_back(*code);
  }
  return codes;
}

std::vector<int> ShuffleMoves(int shuffleCount, std::string_view shuffleData) {
  if (shuffleCount <= 0) return {};
  return ParseShuffleCodes(shuffleData).value_or(std::vector<int>{});
}

std::optional<StageRecord> ParseStageRecord(std::string_view line) {
  constexpr std::size_t kFields = 9;
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() < kFields) return std::nullopt;
  const std::optional<int> size = ParseInt(fields[1]);
  const std::optional<int> shuffleCount = Count(fields[2]);
  const std::optional<int> moveCount = Count(fields[3]);
  const std::optional<int> twoStar = Count(fields[4]);
  const std::optional<int> threeStar = Count(fields[5]);
  const std::optional<int> fileName = ParseInt(fields[6]);
  const std::optional<int> warningNum = Count(fields[8]);
  // Of the numbers read here, only the one in field 6 may be negative.
  if (!size || *size < kMinCubeSize || *size > kMaxCubeSize || !shuffleCount || !moveCount || !twoStar || !threeStar ||
      !fileName || !warningNum || !ParseShuffleCodes(fields[7])) {
    return std::nullopt;
  }
  return StageRecord{*size,     *shuffleCount,          *moveCount, *twoStar, *threeStar,
                     *fileName, std::string(fields[7]), *warningNum};
}

std::optional<VersusRecord> ParseVersusRow(std::string_view line) {
  constexpr std::size_t kFields = 5;
  const std::vector<std::string_view> fields = Split(line, ',');
  if (fields.size() < kFields) return std::nullopt;
  const std::optional<int> shuffleCount = Count(fields[2]);
  if (!shuffleCount || !ParseShuffleCodes(fields[4])) return std::nullopt;
  return VersusRecord{*shuffleCount, std::string(fields[4])};
}

}  // namespace game
