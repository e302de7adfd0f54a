/*
 * Sets up the store and brings it to life in a fixed order. Awake prepares the paths and registers
 * the native messages; Start then resets the saved fields, loads the tables and the save file, and
 * catches up on merges and saves that were asked for too early. Flags such as saveFileRead_ and
 * mergePending_ carry those early requests from one stage to the other.
 */
#include "data/h_data_manager.h"

#include "bridge/native_protocol.h"
#include "data/save_elements.h"
#include "data/save_file.h"
#include "data/text_values.h"
#include "platform/engine.h"

namespace game {
namespace {
constexpr int kTargetFrameRate = 40;
}  // namespace

hDataManager& hDataManager::getInstance(platform::Engine& engine) {
  return engine.FindOrCreateSingleton<hDataManager>(native_objects::kDataStore);
}

void hDataManager::Awake() {
  platform::Engine& host = engine();
  host.system().SetKeepScreenOn(true);
  host.screen().keepScreenOn = true;
  _fullPath = (host.paths().dataDir / "basicData.xml").string();
  _fullPath_native = (host.paths().dataDir / "basicData_native.xml").string();
  host.DontDestroyOnLoad(gameObject());
  host.screen().targetFrameRate = kTargetFrameRate;
  // The game being played as the store has it, for the debug overlay.
  debugLines_ = host.debug().Register("store", [this](platform::DebugWriter& out) {
    out.Line("gameStyle", gameStyle);
    out.Line("stage_cubeSize", stage_cubeSize);
    // stage_stageNum is indexed by size - 2, so size 3 reads entry 1; the check keeps other sizes
    // from indexing outside the array.
    if (stage_cubeSize >= 2 && stage_cubeSize < 2 + static_cast<int>(stage_stageNum.size())) {
      out.Line("stage_stageNum", stage_stageNum[static_cast<std::size_t>(stage_cubeSize - 2)]);
    }
    out.Line("stage_CurrentMoveCount", stage_CurrentMoveCount);
    out.Line("iGold", iGold);
    out.Line("iHintItem", iHintItem);
  });

  namespace methods = native_methods;
  // Registered here rather than in Start, so a message may arrive before the save file is read.
  RegisterMessage(methods::kSetVersionCode, [this](const std::string& text) { SetVersionCode(text); });
  RegisterMessage(methods::kGetStageDataKind, [this](const std::string& text) { GetStageDataKind(text); });
  RegisterMessage(methods::kNativeLoadData, [this](const std::string& text) { NativeLoadData(text); });
}

void hDataManager::Start() {
  // Must come before LoadData, or the start values would wipe what was loaded.
  ResetStartValues();
  StageDataLoadFromFile();
  MultiDataLoadFromFile();
  LoadData();
  // Set before the merges below, since a merge asked for while this is false only waits.
  saveFileRead_ = true;
  // A cloud copy that came before the file was read is merged into the real progress.
  if (mergePending_) CompareData();
  for (const std::string& copy : earlyCloudCopies_) MergeCloudCopyOfRun(copy);
  earlyCloudCopies_.clear();
  StageSelectLoad();
  // Taken before GetUUID, which fills uuid and would hide that this is a first save.
  const bool firstSave = uuid.empty();
  if (firstSave && deviceIdentifierSource != nullptr) deviceIdentifierSource->GetUUID();
  // Runs after the merges, so the file written holds the merged progress.
  if (firstSave || savePending_) SaveData();
  iCurrentCubeType = SkinInUse(*this, iCurrentCubeType);
}

void hDataManager::ResetStartValues() {
  iGold = 0;
  iMaxGold = 0;
  iHintItem = 1;
  iMultiPlayWinCount = 0;
  iMultiPlayLoseCount = 0;
  iMultiPlayCount = 0;
  iNextStage.fill(0);
  for (int size = 0; size < kCubeSizeCount; ++size) {
    iStageStars[size].fill(0);
    // The hour alone marks a slot as empty; the other parts are just zeroed.
    stageBestHour[size].fill(kEmptyBestHour);
    stageBestMin[size].fill(0);
    stageBestSec[size].fill(0);
    stageBestTick[size].fill(0);
    SimulationBestHour[size].fill(kEmptyBestHour);
    SimulationBestMin[size].fill(0);
    SimulationBestSec[size].fill(0);
    SimulationBestTick[size].fill(0);
    this->*kClearTimeFields[size] = kEmptyClearTime;
  }
  iCubeTexture.fill(2);
  iCubeTexture[0] = 0;
  bIsTutorial = false;
  bIsSound = true;
  iReviewCount = 0;
  iSaveCount = 0;
  mainOtherCubeKind = 0;
  iRecentJoinYear = 0;
  iRecentJoinMonth = 0;
  iRecentJoinDay = 0;
  // If LoadData leaves this empty, Start asks for an identifier and saves.
  uuid.clear();
  bIsAgree = false;
  IsYoutube = engine().random().Range(1, 3) == 1;
}

void hDataManager::SetVersionCode(const std::string& data) { versionCode = data; }

void hDataManager::GetStageDataKind(const std::string& kind) {
  const std::optional<int> row = ParseInt(kind);
  // Rows 0 to 99 are taken; "100" or "abc" leaves the earlier row in place.
  if (row && *row >= 0 && *row < kVersusRowCount) iMultiDataKind = *row;
}

}  // namespace game
