#pragma once
// What passes between the game and the native layer: the outbound message
// kinds, the achievement numbers, and the object and method names that inbound
// messages are addressed to, and the few methods the game calls on its own
// screens by name. Header only, so the desktop native layer shares
// these names without linking the game. Every message name is written here
// once, so a misspelt one fails the build instead of going nowhere.

namespace game {

// Outbound message kinds, the first field of every GetCSMessage text.
enum MSG_KIND : int {
  MSG_FACEBOOK_LINK = 101,
  MSG_YOUTUBE_LINK = 102,
  MSG_MOREGAME = 103,
  MSG_GOOGLELOGIN = 104,
  MSG_NATIONINFO = 105,
  MSG_REVIEW = 106,
  MSG_ACHIEVEMENT_VIEW = 107,
  MSG_LEADERBOARD_VIEW = 108,
  MSG_MULTIGAME = 109,
  MSG_PING = 110,
  MSG_HELP_LINK = 111,
  MSG_SHARE_LINK = 112,
  MSG_SAVEDGAME_SAVE = 113,
  MSG_SAVEDGAME_LOAD = 114,
  MSG_GQUENLARLINK = 115,
  MSG_REWARD = 116,
  MSG_GETUUID = 117,
  MSG_GETMYPATH = 118,
  MSG_GETOPPPATH = 119,
  MSG_SHOWBANDAD = 120,
  MSG_HIDEBANDAD = 121,
  MSG_SHOWMIDAD = 122,
  MSG_HIDEMIDAD = 123,
  MSG_SHOWFULLAD = 124,
  MSG_PURCHASE = 125,
  MSG_MULTIAIMODE = 126,
  MSG_MULTIAISTART = 127,
  // The player chose a language in the options (num1: its code): the native
  // layer keeps it and tells NativeNationAndLanguage again.
  MSG_LANGUAGE = 128,
  MSG_ACHIEVEMENT_RECORD = 300,
  MSG_LEADERBOARD_STAGE_RANK = 301,
  MSG_LEADERBOARD_STAR_RANK = 302,
  MSG_LEADERBOARD_MULTI_RANK = 303,
  MSG_LEADERBOARD_GOLD_RANK = 304,
  MSG_LEADERBOARD_2x2x2_RANK = 305,
  MSG_LEADERBOARD_3x3x3_RANK = 306,
  MSG_LEADERBOARD_4x4x4_RANK = 307,
  MSG_LEADERBOARD_5x5x5_RANK = 308,
  MSG_LEADERBOARD_6x6x6_RANK = 309,
  MSG_LEADERBOARD_7x7x7_RANK = 310,
  MSG_LEADERBOARD_8x8x8_RANK = 311,
  MSG_LEADERBOARD_3x3x3_MISSION2 = 312,
  MSG_LEADERBOARD_3x3x3_MISSION3 = 313,
  MSG_LEADERBOARD_3x3x3_MISSION4 = 314,
  MSG_LEADERBOARD_3x3x3_MISSION5 = 315,
  MSG_LEADERBOARD_3x3x3_MISSION6 = 316,
  MSG_LEADERBOARD_3x3x3_MISSION7 = 317,
  MSG_LEADERBOARD_3x3x3_MISSION8 = 318,
  MSG_ITEM = 500,
  MSG_MATCHING = 501,
  MSG_MULTISTART = 502,
  MSG_MULTICANCEL = 503,
  MSG_UPGRADE = 504,
  MSG_MOVECUBE = 505,
  MSG_EXIT = 506,
  MSG_SUCCESS = 507,
  MSG_RETRY = 508,
  MSG_REWARDAD_SHOW = 509,
  // The versus race scene stands: its race starts when the opponent's does.
  MSG_MULTIREADY = 510,
};

// Achievements, the first number of MSG_ACHIEVEMENT_RECORD.
enum ACHIEVE_KIND : int {
  achievement_Clear_1_stage = 0,
  achievement_First_Multiplayer_Win = 1,
  achievement_Get_50_stars = 2,
  achievement_Get_100_stars = 3,
  achievement_Get_500_stars = 4,
  achievement_Win_multiplayer_50_times = 5,
  achievement_Win_multiplayer_100_times = 6,
  achievement_Use_hint_items = 7,
  achievement_2x2x2_Clear = 8,
  achievement_3x3x3_Clear = 9,
  achievement_4x4x4_Clear = 10,
  achievement_5x5x5_Clear = 11,
  achievement_6x6x6_Clear = 12,
  achievement_7x7x7_Clear = 13,
  achievement_8x8x8_Clear = 14,
};
inline constexpr int kAchievementCount = 15;

// The services a native layer may have. Help is not one: its pages are the game's own.
enum class NativeService : int {
  Store,         // gold packs for money
  Adverts,       // rewarded adverts
  Rewards,       // gifts waiting for the player (MSG_REWARD)
  Rating,        // the review page (MSG_REVIEW)
  Sharing,       // MSG_SHARE_LINK
  SignIn,        // MSG_GOOGLELOGIN
  Achievements,  // MSG_ACHIEVEMENT_VIEW
  Leaderboards,  // MSG_LEADERBOARD_VIEW
  Video,         // MSG_YOUTUBE_LINK
  Social,        // MSG_FACEBOOK_LINK
  MakerGames,    // MSG_GQUENLARLINK
};
inline constexpr int kNativeServiceCount = 11;
// Their names in NativeServices, by NativeService.
inline constexpr const char* kServiceNames[kNativeServiceCount] = {"store",   "adverts", "rewards",      "rating",
                                                                   "sharing", "signIn",  "achievements", "leaderboards",
                                                                   "video",   "social",  "makerGames"};

// The second number of a message that carries text instead (JniMessageStr).
inline constexpr int kTextMessageMarker = 99;

// Objects the native layer addresses by name.
namespace native_objects {
inline constexpr const char* kBridge = "hNetworkMessage";
inline constexpr const char* kDataStore = "hDataManager";
inline constexpr const char* kCrossPromotion = "MoreManager";
// The versus opponent's controller (CubeAIMove).
inline constexpr const char* kOpponent = "CubeAIMove";
// The play screen's controller (GameManager).
inline constexpr const char* kPlayController = "GameManager";
// The desktop's own achievements and leaderboards screen (RecordsView).
inline constexpr const char* kRecordsView = "RecordsView";
// The push topic list's loader (JSONLoader).
inline constexpr const char* kTopicList = "JSONLoader";
}  // namespace native_objects

// Inbound methods, grouped by the object that receives them.
namespace native_methods {
// On the bridge.
inline constexpr const char* kNativeNationAndLanguage = "NativeNationAndLanguage";
inline constexpr const char* kGetNationFromIOS = "GetNationFromIOS";
inline constexpr const char* kGetLanguageFromIOS = "GetLanguageFromIOS";
inline constexpr const char* kRecvUUIDfromIOS = "RecvUUIDfromIOS";
inline constexpr const char* kPlayerName = "PlayerName";
inline constexpr const char* kOppName = "OppName";
inline constexpr const char* kOppNation = "OppNation";
inline constexpr const char* kMultiWatingShow = "MultiWatingShow";
inline constexpr const char* kMultiPlayStart = "MultiPlayStart";
inline constexpr const char* kNativeMatchingFail = "NativeMatchingFail";
// Its text: empty, or kNewerVersionOut when the AI plays because this game is
// too old to race the players of a newer version.
inline constexpr const char* kMatchingFailAIStart = "MatchingFailAIStart";
inline constexpr const char* kNewerVersionOut = "newerVersionOut";
inline constexpr const char* kNativeOppExit = "NativeOppExit";
inline constexpr const char* kNativeMeExit = "NativeMeExit";
inline constexpr const char* kRecvMultiRematch = "RecvMultiRematch";
// Both sides are ready: the race's countdown starts now on both.
inline constexpr const char* kMultiRaceStart = "MultiRaceStart";
// "<who>|<seconds>": the connection of this side (who 0) or of the opponent
// (who 1) is lost; the race ends if it is not back within the seconds left.
inline constexpr const char* kNativeConnectionWait = "NativeConnectionWait";
inline constexpr const char* kNativeConnectionBack = "NativeConnectionBack";
inline constexpr const char* kRecvInappPurchase = "RecvInappPurchase";
inline constexpr const char* kRecvInappList = "RecvInappList";
inline constexpr const char* kRewardAdLoaded = "RewardAdLoaded";
inline constexpr const char* kRewardAdOnRewarded = "RewardAdOnRewarded";
inline constexpr const char* kNativeRewardResult = "NativeRewardResult";
inline constexpr const char* kGoogleSignResult = "GoogleSignResult";
// A layer without a store or adverts (a desktop build) answers a purchase or
// an advert request with this, naming which of the two it lacks; a link
// without an address is answered the same way.
inline constexpr const char* kNativeServiceUnavailable = "NativeServiceUnavailable";
inline constexpr const char* kNoStore = "store";
inline constexpr const char* kNoAdverts = "adverts";
inline constexpr const char* kNoLink = "link";
// Once at start, the services this layer has (kServiceNames, comma-separated;
// empty: none), so that every screen shows only what can work.
inline constexpr const char* kNativeServices = "NativeServices";
// On the bridge, accepted and ignored: the game has no use for them.
inline constexpr const char* kNativeMultiMsg = "NativeMultiMsg";
inline constexpr const char* kOppIcon = "OppIcon";
inline constexpr const char* kMyIcon = "MyIcon";
inline constexpr const char* kFullAdSoundOff = "FullAdSoundOff";
inline constexpr const char* kSavedGameSave_IOS = "SavedGameSave_IOS";
inline constexpr const char* kRewardCheck = "RewardCheck";
inline constexpr const char* kInappPriceCall = "InappPriceCall";
// On the data store.
inline constexpr const char* kNativeLoadData = "NativeLoadData";
// A save that reached this device but not the cloud (a full disk, a read-only or unusable folder).
inline constexpr const char* kNativeCloudSaveFailed = "NativeCloudSaveFailed";
inline constexpr const char* kSetVersionCode = "SetVersionCode";
inline constexpr const char* kGetStageDataKind = "GetStageDataKind";
// On the versus opponent's controller, for the AI and a human opponent alike.
inline constexpr const char* kOppMoveCube = "OppMoveCube";
inline constexpr const char* kOppItem = "OppItem";
inline constexpr const char* kOppSuccess = "OppSuccess";
// On the cross-promotion manager.
inline constexpr const char* kNativeMoreSet = "NativeMoreSet";
inline constexpr const char* kNativeInstallPackage = "NativeInstallPackage";
// On the topic list's loader: fetch it again.
inline constexpr const char* kPush_Start = "Push_Start";
// On the play controller.
inline constexpr const char* kOnResumeCheck = "onResumeCheck";
// On the desktop records screen, the answers to MSG_ACHIEVEMENT_VIEW and
// MSG_LEADERBOARD_VIEW: every record, "a,KIND,PROGRESS,UNLOCKED" and
// "b,BOARD,BEST" joined by ";"; each view shows its own kind.
inline constexpr const char* kShowAchievements = "ShowAchievements";
inline constexpr const char* kShowLeaderboards = "ShowLeaderboards";
}  // namespace native_methods

// Methods the game itself calls by name on one of its screen objects.
namespace screen_methods {
// On the star display of the play screen, after the moves left changed.
inline constexpr const char* kStarCheck = "StarCheck";
}  // namespace screen_methods

}  // namespace game
