/*
 * Fills the mission buttons of one cube size from the saves the first time they are enabled, then
 * hands the size's solves and records to the statistics view. Buttons, time labels and the view
 * are each tested for null, so a scene may wire only some of them.
 */
#include "mode_select/save_file_check.h"

#include "data/classic_records.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "platform/engine.h"
#include "stats/classic_stats.h"
#include "stats/classic_stats_view.h"
#include "text/texts.h"

namespace game {

// Once, when first shown: the popup lives as long as its scene, and the saves only change in play.
void SaveFileCheck::OnEnable() {
  if (checked_) return;
  // Set before the size check, so a bad size is logged once and not on every enable.
  checked_ = true;
  if (_cubeSize < 2 || _cubeSize > 8) {
    engine().log().Warning("classic select",
                           "mission buttons of cube size " + std::to_string(_cubeSize) + " show no saves or times");
    return;
  }
  hDataManager& store = hDataManager::getInstance(engine());
  const SavedProgress& progress = store.progress();
  const auto size = static_cast<std::size_t>(_cubeSize - 2);
  const std::string noBest(Text(TextKey::NoBestTimeYet, CurrentSession(engine()).languageCode));
  for (int mission = 0; mission < kMissionCount; ++mission) {
    const auto m = static_cast<std::size_t>(mission);
    if (_simulBt[m] != nullptr && store.IsSimulDataExist(_cubeSize, mission)) _simulBt[m]->sprite = _savedBtImg;
    if (_bestTime[m] == nullptr) continue;
    const int hour = progress.SimulationBestHour[size][m];
    const int min = progress.SimulationBestMin[size][m];
    const int sec = progress.SimulationBestSec[size][m];
    // The marker hour alone does not mean "no time": with 5 seconds beside it the record is still
    // shown.
    const bool hasTime = hour != kEmptyBestHour || min != 0 || sec != 0;
    _bestTime[m]->SetText(hasTime ? FormatBestTime(hour, min, sec, progress.SimulationBestTick[size][m]) : noBest);
  }
  if (stats != nullptr) {
    ClassicStatsFile file(engine());
    stats->Show(file.Solves(_cubeSize, 0), file.Records(_cubeSize, 0));
  }
}

}  // namespace game
