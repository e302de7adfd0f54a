#pragma once
// The owner of the player's progress. Screens read the progress through
// progress() and change it only through the verbs below, each of which keeps
// the progress within its bounds and saves once. It lives on the object
// "hDataManager" for the whole run and survives scene changes.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/best_time.h"
#include "data/classic_records.h"
#include "data/cloud_upload_gate.h"
#include "data/device_identifier.h"
#include "data/game_kinds.h"
#include "data/saved_progress.h"
#include "platform/component.h"
#include "platform/debug_info.h"
#include "platform/system_services.h"

namespace platform {
class Engine;
struct FileRead;
}  // namespace platform

namespace game {

class hDataManager : public platform::Component {
 public:
  // The store on the object "hDataManager", created on first use.
  static hDataManager& getInstance(platform::Engine& engine);
  // Does nothing; calling it through getInstance makes sure the store exists.
  void Create() {}

  // Puts the saved progress back to its start values (start-up step 1). The
  // game in play and the session are left alone, so a native message that
  // arrives before start-up is not undone.
  void ResetStartValues();

  // --- Inbound native messages (also registered by name) ---
  void SetVersionCode(const std::string& data);
  // The versus row of the coming game, as decimal text; other text is ignored.
  void GetStageDataKind(const std::string& kind);
  // A save file delivered by the cloud: kept as the native copy, merged, saved.
  // An empty text says the cloud holds none. No save goes to the cloud before
  // this run's copy has been merged.
  void NativeLoadData(const std::string& data);
  // The cloud did not take a save, which stays on this device: the player is
  // told once a run. The text is not read.
  void NativeCloudSaveFailed(const std::string& data);

  // --- Save file "basicData.xml" ---
  // The good saves kept beside it ("basicData.1.xml" newest), one more on each save.
  static constexpr int kKeptSaves = 3;
  // A file that does not read is kept beside under a dated name, never
  // overwritten; what it still holds is read over the newest good kept save,
  // and the player is told.
  void LoadData();
  // Until start-up has read the file, a save only marks itself wanted and runs
  // at the end of start-up: the fields still hold start values then, and
  // writing them would wipe the player's progress. A save file that no longer
  // reads is kept beside first; one that cannot be kept stops every save of
  // the run. A failed write is logged, fails a headless run and is told once.
  // True when the progress is on disk now.
  bool SaveData();
  // Merges the native copy into the fields, keeping the better record cell by
  // cell. Before start-up has read the file it waits for it likewise.
  void CompareData();
  // Hands the save file's text to the cloud save, once this run's cloud copy is merged.
  void GooSavedGame();

  // --- Stage and versus tables, stage-select state ---
  void StageDataLoadFromFile();
  void MultiDataLoadFromFile();
  // Entry stageNum (0-based) of the size's table; sizes other than 3..8 read the 2x2x2 table.
  // An entry outside the table is empty.
  const std::string& GetStageData(int cubeSize, int stageNum) const;
  const std::string& GetMultiData(int multiNum) const;
  // The steps every stage start shares (stage list, result screen): fills the
  // stage record of the store and loads the in-game scene. A stage number
  // outside 1..500 or a record that does not read leaves everything as it was
  // and returns false.
  bool StartStage(int cubeSize, int stageNum);
  // StartStage without the scene load, for a caller that loads it later.
  bool LoadStageRecord(int cubeSize, int stageNum);
  // Fills the store from versus row iMultiDataKind; a row that does not read
  // gives a game without shuffle.
  void SetUpVersusGame();
  void StageSelectSave();
  void StageSelectLoad();

  // --- Classic games ("<size>simuldata<mission>.xml": the unfinished game) ---
  // Sizes outside 2..8 or missions outside 0..7 name no file: nothing is written,
  // loading gives the empty record and nothing exists.
  void SaveSimulationTime(int hour, int min, int sec, int tick, int CubeSize, const std::string& shuffleData,
                          int moveCount, int missionNum);
  SimulationRecord LoadSimulationTime(int CubeSize, int missionNum);
  bool IsSimulDataExist(int cubeSize, int missionNum);
  void DestroySimulationFile(int CubeSize, int missionNum);

  // --- Reading the progress ---
  const SavedProgress& progress() const { return progress_; }
  // No save file was there at start-up.
  bool isFirstUse() const { return firstUse_; }
  // The skin the cube is drawn with.
  int skinInUse() const { return skinInUse_; }
  // The device identifier's short form, shown to the player.
  const std::string& shortIdentifier() const { return shortIdentifier_; }
  // The stage-select tab the player chose last ("stageSelect.xml"), as a cube size.
  int stageSelectKind() const { return stageSelectKind_; }
  const std::string& saveFilePath() const { return savePath_; }

  // --- Verbs: each says what happened, keeps the bounds and saves once ---
  // Gold and counters stop at the largest int; MaxGold follows the gold up.
  void EarnGold(int amount);
  // False, changing nothing, when the gold is less than the price.
  bool SpendGold(int price);
  bool BuyHints(int price, int hints);
  // False when there is no hint left.
  bool UseHint();
  enum class SkinChoice { kInUse, kChosen, kBought, kNotEnoughGold, kNoSuchSkin };
  // Puts an owned skin in use, or buys one for more gold than the price.
  SkinChoice ChooseSkin(int kind, int price);

  struct StageOutcome {
    bool recorded = false;    // the stage has a cell and was cleared (one star or more)
    bool firstClear = false;  // it was the next stage to clear: one gold
    bool newBestTime = false;
    int clearedStages = 0;  // of every size, after this clear
  };
  // A stage played to its end with its stars (0: failed) and, when cleared, its time.
  StageOutcome RecordStageResult(int cubeSize, int stageNum, int stars, std::optional<ClassicTime> time);
  struct ClassicOutcome {
    bool recorded = false;
    bool newBestTime = false;
    ClassicTime best;
  };
  // A classic game solved in `time`: the best times and one gold are saved
  // before the unfinished game's file goes, so a kill leaves one or the other.
  ClassicOutcome FinishClassicGame(int cubeSize, int missionNum, ClassicTime time);
  enum class VersusResult { kWin, kLoss, kDraw };
  void RecordVersusResult(VersusResult result);

  void FinishTutorial();
  void AgreeToTerms();
  void AcceptReview();
  void DeclineReview();
  // A classic game was opened: counts towards the main menu's review prompt.
  void CountClassicVisit();
  void ChooseMainCube(int kind);
  // The daily reward for `today`; false, paying nothing, when it was paid that day or later.
  bool ClaimDailyReward(platform::CalendarDate today, int gold);
  bool IsDailyRewardDue(platform::CalendarDate today) const;
  void SetDeviceIdentifier(const std::string& identifier);
  void RememberStageSelectKind(int kind);

  // Asked for the device identifier when start-up finds none saved. Without one
  // the first save has no identifier and the next run asks again.
  void SetDeviceIdentifierSource(DeviceIdentifierSource* source) { deviceIdentifierSource_ = source; }

 private:
  SavedProgress progress_;
  bool firstUse_ = false;
  int skinInUse_ = 0;
  std::string shortIdentifier_;
  int stageSelectKind_ = 3;
  DeviceIdentifierSource* deviceIdentifierSource_ = nullptr;
  std::array<std::array<std::string, kStageCount>, kCubeSizeCount> stageLines_;
  std::array<std::string, kVersusRowCount> versusRows_;
  std::string savePath_;
  std::string cloudCopyPath_;

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend struct StoreTestAccess;

  // Adds gold without saving: the verb that calls it saves.
  void GainGold(int amount);
  // Merges a copy the cloud delivered in this run; it opens the uploads, or,
  // when it does not read, keeps them shut.
  void MergeCloudCopyOfRun(const std::string& copy);
  void RecoverSave(const platform::FileRead& file);
  // The damaged save keeps a dated name; it stays in place until the next
  // save replaces it, so a start killed before then recovers it again.
  std::optional<std::filesystem::path> KeepDamagedSave();
  bool SetAsideSave();
  void BlockSaves(const std::string& what);
  void ReportFailedSave();
  // The record's text when it is whole; one that is there but damaged is moved aside and told.
  std::optional<SimulationRecord> ReadRecordFile(const std::string& path);

  platform::DebugRegistration debugLines_;
  bool saveBlocked_ = false;
  bool damagedSaveKept_ = false;
  bool saveFailureTold_ = false;
  bool cloudFailureTold_ = false;
  bool saveFileRead_ = false;
  bool savePending_ = false;
  bool mergePending_ = false;
  CloudUploadGate cloudUploads_;
  // Cloud copies that came before the file was read, merged right after it.
  std::vector<std::string> earlyCloudCopies_;
};

}  // namespace game
