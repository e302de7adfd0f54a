#pragma once
// The game's one data store: progress, economy and the hand-over values of the
// current game. Every screen reads and writes its fields directly; it lives on
// the object "hDataManager" for the whole run and survives scene changes.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/classic_records.h"
#include "data/cloud_upload_gate.h"
#include "data/device_identifier.h"
#include "platform/component.h"
#include "platform/debug_info.h"

namespace platform {
class Engine;
struct FileRead;
}  // namespace platform

namespace game {

inline constexpr int kCubeSizeCount = 7;  // sizes 2..8, indexed by size - 2
inline constexpr int kMissionCount = 8;   // classic missions, indexed by play mode - 1
inline constexpr int kStageCount = 500;   // stage numbers 1..500
inline constexpr int kSkinCount = 17;
inline constexpr int kVersusRowCount = 100;
inline constexpr int kEmptyBestHour = 99999;
inline constexpr int kEmptyClearTime = 99999999;

// Play mode (hDataManager::gameStyle).
enum e_GameStyle {
  eGameStyle_Stage = 0,
  eGameStyle_Simul_1 = 1,
  eGameStyle_Simul_2 = 2,
  eGameStyle_Simul_3 = 3,
  eGameStyle_Simul_4 = 4,
  eGameStyle_Simul_5 = 5,
  eGameStyle_Simul_6 = 6,
  eGameStyle_Simul_7 = 7,
  eGameStyle_Simul_8 = 8,
  eGameStyle_Multi = 9,
};

// Scene index.
enum e_SCENENUM {
  eSCENE_Intro = 0,
  eSCENE_AGREE = 1,
  eSCENE_MOREGAMES = 2,
  eSCENE_MAIN = 3,
  eSCENE_INGAME = 4,
  eSCENE_GDPR = 5,
  eSCENE_STAGESELECT = 6,
};

// Column of a stage's cell in the per-stage tables (iStageStars, stageBestHour ...):
// the stage number itself, except that stage 500, which has no column of its
// own, keeps its cell in column 0, which no other stage uses, so the save file
// keeps its format. Nothing for stage numbers outside 1..500.
inline std::optional<int> StageColumn(int stageNum) {
  if (stageNum < 1 || stageNum > kStageCount) return std::nullopt;
  return stageNum % kStageCount;
}

template <int Rows, int Columns>
using IntTable = std::array<std::array<int, Columns>, Rows>;

class hDataManager : public platform::Component {
 public:
  // The store on the object "hDataManager", created on first use.
  static hDataManager& getInstance(platform::Engine& engine);
  // Does nothing; calling it through getInstance makes sure the store exists.
  void Create() {}

  // Puts the saved fields back to their start values (start-up step 1). The
  // values of the run already hold theirs from construction and are left alone,
  // so a native message that arrives before start-up is not undone.
  void ResetStartValues();

  // --- Inbound native messages (also registered by name) ---
  void SetVersionCode(const std::string& data);
  // The versus row of the coming game, as decimal text; other text is ignored.
  void GetStageDataKind(const std::string& kind);
  // A save file delivered by the cloud: kept as the native copy, merged, saved.
  // An empty text says the cloud holds none. No save goes to the cloud before
  // this run's copy has been merged.
  void NativeLoadData(const std::string& data);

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
  void SaveData();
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

  // --- Classic records ("<size>simuldata<mission>.xml") ---
  // Sizes outside 2..8 or missions outside 0..7 name no file: nothing is written,
  // loading gives the empty record and nothing exists.
  void SaveSimulationTime(int hour, int min, int sec, int tick, int CubeSize, const std::string& shuffleData,
                          int moveCount, int missionNum);
  SimulationRecord LoadSimulationTime(int CubeSize, int missionNum);
  bool IsSimulDataExist(int cubeSize, int missionNum);
  void DestroySimulationFile(int CubeSize, int missionNum);

  // --- Progress and economy (saved) ---
  int iGold = 0;
  int iMaxGold = 0;
  int iHintItem = 1;
  int iMultiPlayWinCount = 0;
  int iMultiPlayLoseCount = 0;
  int iMultiPlayCount = 0;
  std::array<int, kCubeSizeCount> iNextStage{};
  IntTable<kCubeSizeCount, kStageCount> iStageStars{};
  IntTable<kCubeSizeCount, kStageCount> stageBestHour{};
  IntTable<kCubeSizeCount, kStageCount> stageBestMin{};
  IntTable<kCubeSizeCount, kStageCount> stageBestSec{};
  IntTable<kCubeSizeCount, kStageCount> stageBestTick{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestHour{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestMin{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestSec{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestTick{};
  int i2x2ClearTime = 9999999;
  int i3x3ClearTime = 9999999;
  int i4x4ClearTime = kEmptyClearTime;
  int i5x5ClearTime = kEmptyClearTime;
  int i6x6ClearTime = kEmptyClearTime;
  int i7x7ClearTime = kEmptyClearTime;
  int i8x8ClearTime = kEmptyClearTime;
  std::array<int, kSkinCount> iCubeTexture{0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  bool bIsTutorial = false;
  bool bIsSound = true;
  int iReviewCount = 0;
  int iSaveCount = 0;
  int mainOtherCubeKind = 0;
  int iRecentJoinYear = 0;
  int iRecentJoinMonth = 0;
  int iRecentJoinDay = 0;
  std::string uuid;
  bool bIsAgree = false;

  // --- Values of the run (not saved) ---
  int iCurrentCubeType = 0;
  int gameStyle = eGameStyle_Stage;
  std::array<int, 8> stage_stageNum{};
  int stage_cubeSize = 3;
  int stage_shuffleCount = 0;
  int stage_MoveCount = 1;
  int stage_CurrentMoveCount = 0;
  int stage_TwoStar = 0;
  int stage_ThreeStar = 0;
  int stage_fileName = 1;
  std::string stage_ShuffleData;
  int stage_warningNum = 0;
  int Simul_Hour = 0;
  int Simul_Min = 0;
  int Simul_Sec = 0;
  int Simul_Tick = 0;
  int stageSelectKind = 3;
  int iMultiDataKind = 0;
  std::string versionCode;
  std::string shortUUID;
  std::string sNation = "kr";
  int iLanguageCode = 0;
  std::string sMyName;
  std::string sOppName;
  std::string sOppNation;
  bool bMultiIsFirst = false;
  bool bIsOppNationRecv = false;
  bool bIsAI = false;
  bool bIsGoogleSign = false;
  bool bIsRewardADLoad = false;
  std::vector<int> unsetLinks;  // link request kinds the native layer has no address for
  std::vector<std::string> sInappList;
  bool isFirstUse = false;
  bool IsYoutube = false;
  int nextSceneCount = 0;
  bool bIsMainReviewPopup = false;
  std::array<std::string, kStageCount> lines2, lines3, lines4, lines5, lines6, lines7, lines8;
  std::array<std::string, kVersusRowCount> multiData;
  std::string _fullPath;
  std::string _fullPath_native;
  std::string _simullDataPath;

  // Asked for the device identifier when start-up finds none saved; set by the
  // scene. Without one the first save has no identifier and the next run asks again.
  DeviceIdentifierSource* deviceIdentifierSource = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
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
  bool saveFileRead_ = false;
  bool savePending_ = false;
  bool mergePending_ = false;
  CloudUploadGate cloudUploads_;
  // Cloud copies that came before the file was read, merged right after it.
  std::vector<std::string> earlyCloudCopies_;
};

}  // namespace game
