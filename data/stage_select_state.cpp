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
  pugi::xml_document document;
  pugi::xml_node data = ParseDataDocument(existing, document);
  if (!data) data = BuildDataDocument(document);
  SetChildText(data, kStageSelectElement, std::to_string(stageSelectKind));
  return DocumentText(document);
}

std::optional<int> ReadStageSelectKind(std::string_view text) {
  pugi::xml_document document;
  const char* kind = ChildText(ParseDataDocument(text, document), kStageSelectElement);
  return kind != nullptr ? ParseInt(kind) : std::nullopt;
}

void hDataManager::StageSelectSave() {
  const auto path = engine().paths().dataDir / kStageSelectFile;
  const std::string existing = platform::ReadFileIfPresent(path, engine().log(), kLogArea).value_or("");
  platform::WriteFileOrWarn(path, StageSelectText(stageSelectKind, existing), engine().log(), kLogArea);
}

void hDataManager::StageSelectLoad() {
  const auto path = engine().paths().dataDir / kStageSelectFile;
  stageSelectKind = kDefaultStageSelectKind;
  const std::optional<std::string> text = platform::ReadFileIfPresent(path, engine().log(), kLogArea);
  if (!text) return;
  if (const std::optional<int> kind = ReadStageSelectKind(*text)) {
    stageSelectKind = *kind;
  } else {
    engine().log().Warning(kLogArea, path.string() + " is damaged; the stage select opens on its first tab");
  }
}

}  // namespace game
