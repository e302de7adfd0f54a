/*
 * Sets the mission picture and the mission words from the current game's style when the label
 * starts.
 */
#include "text/in_game_mission_text.h"

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "text/mission_picture.h"
#include "text/texts.h"

namespace game {
// Does not call the base Start, whose Refresh writes nothing while waitsForKey is set.
void InGameMissionText::Start() {
  ImgSetup();
  TextSetup();
}

void InGameMissionText::ImgSetup() {
  const int gameStyle = CurrentGame(engine()).style;
  if (_missionImg != nullptr && IsClassicStyle(gameStyle)) _missionImg->Show(gameStyle);
}

void InGameMissionText::TextSetup() {
  // Another mode keeps the scene's text.
  if (const std::optional<TextKey> mission = MissionTextKey(CurrentGame(engine()).style)) {
    // Clears waitsForKey too, so from here on the label follows the language.
    SetKey(*mission);
  }
}

}  // namespace game
