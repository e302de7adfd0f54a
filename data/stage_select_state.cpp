// "stageSelect.xml": which stage-select tab the player chose last.

#include "data/h_data_manager.h"
#include "data/stage_tables.h"
#include "data/text_values.h"
#include "data/xml_document.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {

constexpr const char* kStageSelectFile = "stageSelect.xml";
constexpr const char* kStageSelectElement = "stageSelect";
constexpr int kDefaultStageSelectKind = 3;
constexpr const char* kLogArea = "stage select";

}  // namespace

std::string StageSelectText(int stageSelectKind, std::string_view existing) {
  // Only the one element is set; any others found in `existing` are written back with it.
  return WriteDataDocument({{kStageSelectElement, std::to_string(stageSelectKind)}}, ReadDataElements(existing));
}

std::optional<int> ReadStageSelectKind(std::string_view text) {
  const DataElements file = ReadDataElements(text);
  // Unlike the save file's reader, this accepts no salvaged value: a text that is not whole gives
  // nothing, even if the element itself could be recovered.
  const std::string* kind = file.whole ? file.Find(kStageSelectElement) : nullptr;
  return kind != nullptr ? ParseInt(*kind) : std::nullopt;
}

void hDataManager::StageSelectSave() {
  const auto path = engine().paths().dataDir / kStageSelectFile;
  // The old file is read first because the write replaces it, and its other elements would
  // otherwise be lost.
  const std::string existing =
      platform::ReadFileIfPresent(path, engine().log(), kLogArea, platform::file_caps::kSmall).value_or("");
  platform::WriteFileOrWarn(path, StageSelectText(stageSelectKind_, existing), engine().log(), kLogArea);
}

void hDataManager::StageSelectLoad() {
  const auto path = engine().paths().dataDir / kStageSelectFile;
  // Set before the file is looked at, so every path that finds no usable value leaves the default
  // in place.
  stageSelectKind_ = kDefaultStageSelectKind;
  const platform::FileRead file = platform::ReadFileChecked(path, platform::file_caps::kSmall);
  // No file yet is a normal case, so it gives no warning and sets nothing aside.
  if (file.state == platform::FileState::kAbsent) return;
  if (const std::optional<int> kind = ReadStageSelectKind(file.text)) {
    stageSelectKind_ = *kind;
    return;
  }
  // Moving the file aside comes before the warning, because the message also tells what became of
  // it.
  const std::optional<std::filesystem::path> kept = platform::SetAsideDamaged(path, engine().log(), kLogArea);
  engine().log().Warning(kLogArea, platform::DescribeFailedRead(path, file) +
                                       "; the stage select opens on its first tab" + platform::DescribeKept(kept));
}

}  // namespace game
