/*
 * Brings the player's progress up in two steps and takes in messages from the native layer. Awake
 * settles the file paths and registers the message handlers; Start then fills the progress from
 * disk, merges waiting cloud copies into it and saves at most once at its end. Flags and a list of
 * early copies carry over work requested before the file was read.
 */
#include "data/h_data_manager.h"

#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/save_file.h"
#include "data/session.h"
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
  savePath_ = (host.paths().dataDir / "basicData.xml").string();
  cloudCopyPath_ = (host.paths().dataDir / "basicData_native.xml").string();
  host.DontDestroyOnLoad(gameObject());
  host.screen().targetFrameRate = kTargetFrameRate;
  // The game being played as the store has it, for the debug overlay.
  debugLines_ = host.debug().Register("store", [this](platform::DebugWriter& out) {
    const GameInPlay& game = CurrentGame(engine());
    out.Line("gameStyle", game.style);
    out.Line("stage_cubeSize", game.cubeSize);
    out.Line("stage_stageNum", game.stage);
    out.Line("stage_CurrentMoveCount", game.moveCount);
    out.Line("iGold", progress_.iGold);
    out.Line("iHintItem", progress_.iHintItem);
  });

  namespace methods = native_methods;
  RegisterMessage(methods::kSetVersionCode, [this](const std::string& text) { SetVersionCode(text); });
  RegisterMessage(methods::kGetStageDataKind, [this](const std::string& text) { GetStageDataKind(text); });
  RegisterMessage(methods::kNativeLoadData, [this](const std::string& text) { NativeLoadData(text); });
  RegisterMessage(methods::kNativeCloudSaveFailed, [this](const std::string& text) { NativeCloudSaveFailed(text); });
}

void hDataManager::Start() {
  // Must come before LoadData, since it replaces the whole progress and would wipe what was read.
  ResetStartValues();
  StageDataLoadFromFile();
  MultiDataLoadFromFile();
  LoadData();
  // Asked before the file counts as read, so that an answer at once saves with start-up, once.
  const bool firstSave = progress_.uuid.empty();
  if (firstSave && deviceIdentifierSource_ != nullptr) deviceIdentifierSource_->GetUUID();
  // Set after LoadData but before the merges below: while it is false, CompareData only marks
  // itself as waiting, so the merge would be put off again.
  saveFileRead_ = true;
  // A cloud copy that came before the file was read is merged into the real progress.
  if (mergePending_) CompareData();
  for (const std::string& copy : earlyCloudCopies_) MergeCloudCopyOfRun(copy);
  earlyCloudCopies_.clear();
  StageSelectLoad();
  if (firstSave || savePending_) SaveData();
  // Worked out last, because both the load and the merges can change the progress it is chosen
  // from.
  skinInUse_ = SkinInUse(progress_, skinInUse_);
}

void hDataManager::ResetStartValues() {
  progress_ = SavedProgress{};
  CurrentSession(engine()).youtubeNext = engine().random().Range(1, 3) == 1;
}

void hDataManager::SetVersionCode(const std::string& data) { CurrentSession(engine()).versionCode = data; }

void hDataManager::GetStageDataKind(const std::string& kind) {
  const std::optional<int> row = ParseInt(kind);
  // Text "99" selects the last row; "100", "-1" or text that is no number keeps the row chosen
  // before.
  if (row && *row >= 0 && *row < kVersusRowCount) CurrentGame(engine()).versusRow = *row;
}

}  // namespace game
