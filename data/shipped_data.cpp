/*
 * Reads each stage table and then the versus table, and parses every record to prove that it can
 * be used. The first problem found ends the check and is returned as a message naming the file; an
 * empty result means that all of them read.
 */
#include "data/shipped_data.h"

#include <vector>

#include "data/h_data_manager.h"
#include "data/stage_tables.h"
#include "platform/files.h"

namespace game {
namespace {

constexpr int kMinCubeSize = 2;
constexpr int kMaxCubeSize = 8;

// The table's records, or what is wrong with its file.
std::optional<std::string> ReadRecords(const std::filesystem::path& file, std::vector<std::string>& records) {
  const platform::FileRead read = platform::ReadFileChecked(file, platform::file_caps::kAny, platform::Links::kFollow);
  // Absence is tested before the general failure so that it gets its own short message.
  if (read.state == platform::FileState::kAbsent) return file.string() + " is missing";
  if (read.state != platform::FileState::kRead) return platform::DescribeFailedRead(file, read);
  ReadTableLines(read.text, records);
  return std::nullopt;
}

std::string RowProblem(const std::filesystem::path& file, const char* what, int number) {
  return file.string() + " is damaged (" + what + " " + std::to_string(number) + " does not read)";
}

}  // namespace

std::string StageTableName(int cubeSize) { return "cube" + std::to_string(cubeSize) + "stage"; }

std::optional<std::string> ShippedDataProblem(const std::filesystem::path& assetDir) {
  // One buffer serves all sizes. ReadTableLines empties the entries past a short file's end, so no
  // record of the previous size can stand in for a missing one.
  std::vector<std::string> stages(kStageCount);
  for (int size = kMinCubeSize; size <= kMaxCubeSize; ++size) {
    const std::filesystem::path file = platform::TextResourcePath(assetDir, StageTableName(size));
    if (auto problem = ReadRecords(file, stages)) return problem;
    for (int stage = 1; stage <= kStageCount; ++stage) {
      const std::optional<StageRecord> record = ParseStageRecord(stages[static_cast<std::size_t>(stage - 1)]);
      // The size check catches a table that reads well but sits under another size's name, such as
      // size 3 records in "cube4stage". Stages are numbered from 1 in the message, versus rows
      // from 0.
      if (!record || record->cubeSize != size) return RowProblem(file, "stage", stage);
    }
  }
  std::vector<std::string> rows(kVersusRowCount);
  const std::filesystem::path file = platform::TextResourcePath(assetDir, kVersusTableName);
  if (auto problem = ReadRecords(file, rows)) return problem;
  for (int row = 0; row < kVersusRowCount; ++row) {
    if (!ParseVersusRow(rows[static_cast<std::size_t>(row)])) return RowProblem(file, "row", row);
  }
  return std::nullopt;
}

}  // namespace game
