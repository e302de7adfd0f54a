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
  platform::WriteFileAtomic(path, StageSelectText(stageSelectKind, platform::ReadTextFile(path).value_or("")));
}

void hDataManager::StageSelectLoad() {
  const std::optional<std::string> text = platform::ReadTextFile(engine().paths().dataDir / kStageSelectFile);
  stageSelectKind = (text ? ReadStageSelectKind(*text) : std::nullopt).value_or(kDefaultStageSelectKind);
}

}  // namespace game
