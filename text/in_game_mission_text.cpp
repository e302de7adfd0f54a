/*
 * Start picks the picture and the label's key by game style; without a mission key, waitsForKey
 * stays true and the inherited Refresh writes nothing.
 */
#include "text/in_game_mission_text.h"

#include "data/h_data_manager.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "text/texts.h"

namespace game {
namespace {

bool IsClassic(int gameStyle) { return gameStyle >= 1 && gameStyle <= 8; }

}  // namespace

void InGameMissionText::Start() {
  ImgSetup();
  TextSetup();
}

void InGameMissionText::ImgSetup() {
  const int gameStyle = hDataManager::getInstance(engine()).gameStyle;
  if (_missionImg == nullptr || !IsClassic(gameStyle)) return;
  if (auto* image = _missionImg->GetComponent<platform::Image>()) {
    // Style 1 takes sprite 0 and style 8 sprite 7; the IsClassic check keeps the index in range.
    image->sprite = _missionKind[static_cast<std::size_t>(gameStyle - 1)];
  }
}

void InGameMissionText::TextSetup() {
  // Another mode keeps the scene's text.
  if (const std::optional<TextKey> mission = MissionTextKey(hDataManager::getInstance(engine()).gameStyle)) {
    SetKey(*mission);
  }
}

}  // namespace game
