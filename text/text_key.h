#pragma once
// The name of every text a player reads. Each key's name (text/text_key_name.cpp)
// is its context in the catalogues of po/: its English in po/brindleton.pot,
// its translations in po/LANG.po.

#include <cstddef>
#include <cstdint>

namespace game {

enum class TextKey : std::uint8_t {
  // The popup questions and answers, word for word as the phone version shows them.
  AppExit,
  ContinueGoldLack,
  Retry,
  IngameExit,
  Review,
  Reward,
  // The mission descriptions: one text per number of sides.
  MissionAllSides,
  MissionOneSide,
  MissionTwoSides,
  MissionThreeSides,
  MissionFourSides,
  // Buttons and words many screens share.
  GameTitle,
  Ok,
  Close,
  Cancel,
  Back,
  NotNow,
  RateIt,
  RateTheGame,
  RetryButton,
  ContinueButton,
  ExitButton,
  MenuButton,
  NextButton,
  Stages,
  Shop,
  Versus,
  Options,
  FreeGold,
  Help,
  Share,
  Privacy,
  YouTube,
  Facebook,
  Classic,
  Gold,
  GoldAmount,  // {0}: an amount of gold
  Hint,
  Loading,
  // The main menu and its panels.
  MenuThreeSizeMissions,
  MenuAccount,
  MenuMoreGames,
  MenuQuit,
  MenuStay,
  MenuRecordsTitle,
  MenuNextVersion,
  MenuRewardReceived,  // {0}: the gold received
  Achievements,
  Leaderboards,
  SignIn,
  SignOut,
  Language,
  LanguageTitle,
  About,
  AboutVersion,  // {0}: the version the native layer reported
  AboutDevice,   // {0}: the short device identifier
  SignedInNote,
  SignedOutNote,
  // The desktop's records screen.
  RecordsBestScores,
  RecordsNoneYet,
  RecordsUnlocked,
  RecordsProgress,  // {0}: the progress
  AchClearAStage,
  AchFirstVersusWin,
  AchStars,       // {0}: how many
  AchVersusWins,  // {0}: how many
  AchUseHints,
  AchClearSize,  // {0}: the cube size, "3×3×3"
  BoardStagesCleared,
  BoardStars,
  BoardVersusWins,
  BoardSizeTime,  // {0}: the cube size
  BoardMission,   // {0}: the mission number
  // Play: the heads-up display and the tutorial.
  StageNumber,  // {0}: the stage number
  StageWord,
  Skip,
  TutorialZoom,
  TutorialRotate,
  TutorialTwist,
  TutorialTurn,
  // The result screens and the pause menu.
  StageClear,
  Solved,
  WatchAd,
  TimeCaption,
  BestCaption,
  NewCube,
  OutOfMoves,
  KeepGoing,
  ContinueForGold,  // {0}: the price in gold
  NoThanks,
  NotEnoughGold,
  Paused,
  RetryTitle,
  ExitTitle,
  WholeCube,
  OneFace,
  TwoFaces,
  TwoOppositeFaces,
  ThreeFaces,
  ThreeInARow,
  FourFaces,
  FourInARing,
  // The classic choosers and the size switch.
  ChooseACube,
  Missions,
  CubeSkins,
  CubeSize,
  // The shop and the rewards.
  Hints,
  OneHint,
  HintsCount,  // {0}: more than one
  Skins,
  Buy,
  BuyGold,     // {0}: the gold in the pack
  OneHintFor,  // {0}: the price in gold
  NotAvailable,
  PurchasesUnavailable,
  AdvertsUnavailable,
  LinkUnavailable,
  UpdateToRacePlayers,  // a newer version is out: matchmaking gives the AI
  DailyReward,
  Collect,
  // Versus play.
  VersusMe,
  VersusOpponent,
  VersusWon,
  VersusLost,
  VersusDraw,
  VersusWins,
  VersusLosses,
  Rematch,
  FindingOpponent,
  // The help pages' frame.
  HelpTitle,  // {0}: the cube size, "3×3×3"
  HelpMethod,
  HelpOtherSizes,
  HelpTouchHeading,
  HelpTouchLayer,
  HelpTouchRotate,
  HelpTouchZoom,
  HelpMouseHeading,
  HelpMouseDrag,
  HelpMouseWheel,
  HelpNotationHeading,
  HelpNotation,
  HelpLayerByLayer,
  HelpBigMethod,
  HelpTwo1,
  HelpTwo2,
  HelpTwo3,
  HelpThree1,
  HelpThree2,
  HelpThree3,
  HelpThree4,
  HelpThree5,
  HelpThree6,
  HelpBig1,  // {0}: the inner block, "4×4"
  HelpBig2,  // {0}: the pieces of an edge
  HelpBig3,
  HelpBigEven,
  HelpBigOdd,
  // The key map of keyboard turning (the in-game overlay and the help pages), in the order shown after the title.
  KeyMapTitle,
  KeyMapFaces,
  KeyMapPrime,
  KeyMapWide,
  KeyMapDepth,
  KeyMapSlices,
  KeyMapRotations,
  KeyMapOthers,
  KeyMapToggle,
  // Classic statistics (the classic result and the classic selection).
  StatsBest,
  StatsAo5,
  StatsAo12,
  StatsCurrent,
  StatsBestAverage,
  StatsSolves,
  StatsChartTitle,
  StatsWholeCubeChartTitle,
  // The agreement screen (Korea) and the consent popup (European countries).
  AgreementTitle,
  AgreementIntro,
  AgreementTerms,
  AgreementPrivacy,
  ConsentTitle,
  ConsentBody,
  ConsentSecondPage,
  ConsentAgree,
  ConsentDisagree,
  ConsentMore,
  ConsentDetails,
  // The notices about the player's files.
  NoticeDamagedSave,
  NoticeKeptFromBackup,  // {0}: NoticeOneValue or NoticeValues
  NoticeKeptValues,      // {0}: NoticeOneValue or NoticeValues
  NoticeOneValue,
  NoticeValues,  // {0}: how many
  NoticeBackupUsed,
  NoticeStartsAnew,
  NoticeSaveUnreadable,
  NoticeLeftAlone,
  NoticeSaveFailed,
  NoticeFreeSomeSpace,
  NoticeDamagedClassic,
  NoticeNewCube,
  NoticeNotSaving,
  NoticeFolderUnwritable,
  NoticeCloudSaveFailed,
  NoticeStillSavedHere,
  // The services a native layer may lack, the records views and earning gold.
  ServiceNoGifts,
  ServiceNoRating,
  ServiceNoSharing,
  AccountOnThisComputer,
  GoldLackEarn,
  RecordsNotYet,
  // Readable results and play: the failed stage's heading, the move counter's
  // captions, an empty best time, and the options' fullscreen switch.
  StageFailed,  // {0}: the stage number
  MovesLeftCaption,
  MovesMadeCaption,
  NoBestTimeYet,
  Fullscreen,
  // Fair races: a result without a winner, a player who left, the rematch's
  // state, the connection's trouble ({0}: the seconds of grace left).
  VersusNoResult,
  VersusConnectionLostNoResult,
  VersusOpponentLeft,
  VersusNoRematchWithAi,
  VersusWaitingForOpponent,
  VersusOpponentWantsRematch,
  VersusConnectionWait,
  VersusOpponentConnectionWait,
  Count
};

inline constexpr std::size_t kTextKeyCount = static_cast<std::size_t>(TextKey::Count);

}  // namespace game
