/*
 * Checks how a cloud copy of the save file is merged into the progress on this device. The
 * parameterized tests set one local value, merge a small copy holding just the elements under
 * test, and look at the result: larger counts, shorter times, later dates and finished flags win,
 * while settings of this device stay. A value that is missing, unreadable or out of range leaves
 * the local one alone. The last tests go through the store, to show that a merge also reaches the
 * saved file and that a broken copy changes nothing.
 */
#include "data/cloud_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "data/save_elements.h"
#include "data/save_file.h"
#include "tests/data/store_access.h"
#include "tests/data/store_fixture.h"

namespace game {
namespace {

using testing::StoreTest;

// Adds the two outer elements a copy needs; without them the merge refuses the text as a whole.
std::string CopyText(const std::string& elements) { return "<DataInfo><Data>" + elements + "</Data></DataInfo>"; }

// One numeric cell of the store, as the merge sees it.
using Cell = int& (*)(SavedProgress&);

struct NumberCase {
  const char* label;
  Cell cell;
  int local;
  std::string copyElements;
  int expected;
};

// Builds a row with one cell per stage, a "|" before each, and zeros except at the zero-based
// column. The full length matters, because a row that is too short is ignored.
std::string StarRow(int column, const std::string& value) {
  std::string row;
  for (int i = 0; i < kStageCount; ++i) row += "|" + (i == column ? value : std::string("0"));
  return row;
}

int& Gold(SavedProgress& s) { return s.iGold; }
int& Item(SavedProgress& s) { return s.iHintItem; }
int& Wins(SavedProgress& s) { return s.iMultiPlayWinCount; }
int& Losses(SavedProgress& s) { return s.iMultiPlayLoseCount; }
int& Games(SavedProgress& s) { return s.iMultiPlayCount; }
int& MaxGold(SavedProgress& s) { return s.iMaxGold; }
int& Review(SavedProgress& s) { return s.iReviewCount; }
int& Skin0(SavedProgress& s) { return s.iCubeTexture[0]; }
int& Skin5(SavedProgress& s) { return s.iCubeTexture[5]; }
int& SaveCount(SavedProgress& s) { return s.iSaveCount; }
int& MenuCube(SavedProgress& s) { return s.mainOtherCubeKind; }
int& RewardDay(SavedProgress& s) { return s.iRecentJoinDay; }
// Arrays by cube size start at size 2, so index 2 belongs to the element names ending in 4 and
// index 6 to those ending in 8.
int& NextStage4(SavedProgress& s) { return s.iNextStage[2]; }
int& Stars4At10(SavedProgress& s) { return s.iStageStars[2][10]; }
int& Stars8At0(SavedProgress& s) { return s.iStageStars[6][0]; }
int& ClearTime6(SavedProgress& s) { return s.i6x6ClearTime; }

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.label; }

class MergeNumberTest : public StoreTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(MergeNumberTest, KeepsTheBetterValue) {
  const NumberCase& c = GetParam();
  hDataManager& store = StartedStore();
  SavedProgress& progress = StoreTestAccess::Progress(store);
  c.cell(progress) = c.local;
  // The merge succeeds even when the element's value is bad; true means the text was a save file,
  // not that something was taken from it.
  ASSERT_TRUE(MergeCloudCopy(CopyText(c.copyElements), progress));
  EXPECT_EQ(c.cell(progress), c.expected);
}

// A value out of range counts as absent, so a local -3 is not replaced by -1 although that is
// larger, and 501 cleared stages are refused. Stars merge cell by cell, whatever the count of
// cleared stages. In the clear time less is better and 99999999 means none. Skin states are 0 in
// use, 1 owned and 2 not owned: a 0 in the copy turns a local 2 into 1, because the skin in use is
// chosen on each device. The reward date counts only when all three parts are there.
INSTANTIATE_TEST_SUITE_P(
    Cells, MergeNumberTest,
    ::testing::Values(
        NumberCase{"MoreGoldInTheCopy", Gold, 10, "<Gold>20</Gold>", 20},
        NumberCase{"LessGoldInTheCopy", Gold, 30, "<Gold>20</Gold>", 30},
        NumberCase{"EqualGold", Gold, 20, "<Gold>20</Gold>", 20},
        NumberCase{"GoldThatDoesNotRead", Gold, 10, "<Gold>lots</Gold>", 10},
        NumberCase{"NegativeGoldIsNoValue", Gold, -3, "<Gold>-1</Gold>", -3},
        NumberCase{"NoGoldElement", Gold, 10, "", 10}, NumberCase{"MoreItems", Item, 1, "<Item>4</Item>", 4},
        NumberCase{"MoreWins", Wins, 2, "<MultiPlayWinCount>3</MultiPlayWinCount>", 3},
        NumberCase{"MoreLosses", Losses, 2, "<MultiPlayLoseCount>5</MultiPlayLoseCount>", 5},
        NumberCase{"MoreGames", Games, 9, "<MultiPlayCount>8</MultiPlayCount>", 9},
        NumberCase{"MoreStagesCleared", NextStage4, 5, "<NextStage4>7</NextStage4>", 7},
        NumberCase{"FewerStagesCleared", NextStage4, 5, "<NextStage4>3</NextStage4>", 5},
        NumberCase{"MoreStagesThanExist", NextStage4, 5, "<NextStage4>501</NextStage4>", 5},
        // The copy has cleared more, yet this stage's local three stars stay.
        NumberCase{"MoreClearedFewerStars", Stars4At10, 3,
                   "<NextStage4>40</NextStage4><stageStar4>" + StarRow(10, "1") + "</stageStar4>", 3},
        // Same count cleared: the copy's better stars still come over.
        NumberCase{"SameClearedMoreStars", Stars4At10, 1,
                   "<NextStage4>0</NextStage4><stageStar4>" + StarRow(10, "3") + "</stageStar4>", 3},
        NumberCase{"StarsBeyondThree", Stars4At10, 1, "<stageStar4>" + StarRow(10, "9") + "</stageStar4>", 1},
        NumberCase{"StarCellThatDoesNotRead", Stars4At10, 1, "<stageStar4>" + StarRow(10, "x") + "</stageStar4>", 1},
        NumberCase{"ShortStarRow", Stars4At10, 2, "<stageStar4>|3|3</stageStar4>", 2},
        NumberCase{"StageFiveHundredCell", Stars8At0, 1, "<stageStar8>" + StarRow(0, "2") + "</stageStar8>", 2},
        NumberCase{"FasterWholeCube", ClearTime6, 90000, "<isixClearTime>80000</isixClearTime>", 80000},
        NumberCase{"SlowerWholeCube", ClearTime6, 90000, "<isixClearTime>95000</isixClearTime>", 90000},
        NumberCase{"WholeCubeCopyEmpty", ClearTime6, 90000, "<isixClearTime>99999999</isixClearTime>", 90000},
        NumberCase{"MoreMaxGold", MaxGold, 10, "<MaxGold>9000</MaxGold>", 9000},
        NumberCase{"LessMaxGold", MaxGold, 9000, "<MaxGold>10</MaxGold>", 9000},
        NumberCase{"ReviewAnsweredInTheCopy", Review, 0, "<ReviewCount>25000</ReviewCount>", 25000},
        NumberCase{"ReviewAnsweredHere", Review, 25000, "<ReviewCount>15000</ReviewCount>", 25000},
        NumberCase{"SkinBoughtInTheCopy", Skin5, 2, "<cubeBuyData>1|2|2|2|2|1|2|2|2|2|2|2|2|2|2|2|2|</cubeBuyData>", 1},
        NumberCase{"SkinInUseInTheCopyIsOwnedHere", Skin5, 2,
                   "<cubeBuyData>1|2|2|2|2|0|2|2|2|2|2|2|2|2|2|2|2|</cubeBuyData>", 1},
        NumberCase{"SkinInUseHereStaysInUse", Skin0, 0, "<cubeBuyData>1|2|2|2|2|0|2|2|2|2|2|2|2|2|2|2|2|</cubeBuyData>",
                   0},
        NumberCase{"SkinBoughtHereStaysBought", Skin5, 1,
                   "<cubeBuyData>0|2|2|2|2|2|2|2|2|2|2|2|2|2|2|2|2|</cubeBuyData>", 1},
        NumberCase{"SkinStateThatDoesNotRead", Skin5, 2,
                   "<cubeBuyData>0|2|2|2|2|7|2|2|2|2|2|2|2|2|2|2|2|</cubeBuyData>", 2},
        NumberCase{"SaveCountIsThisDevices", SaveCount, 2, "<iSaveCount>9</iSaveCount>", 2},
        NumberCase{"MenuCubeIsThisDevices", MenuCube, 2, "<mainOtherCubeKind>5</mainOtherCubeKind>", 2},
        NumberCase{"LaterRewardDayInTheCopy", RewardDay, 3,
                   "<RecentJoinYear>0</RecentJoinYear><RecentJoinMonth>0</RecentJoinMonth>"
                   "<RecentJoinDay>9</RecentJoinDay>",
                   9},
        NumberCase{"RewardDatePartMissing", RewardDay, 3, "<RecentJoinDay>9</RecentJoinDay>", 3}),
    ::testing::PrintToStringParamName());

// A best-time slot: stage slot (size 4, stage 10) or classic slot (size 4, mission 7).
enum class Slot { kStage, kClassic };

struct TimeCase {
  const char* label;
  BestTime local;
  std::array<std::string, 4> copy;  // texts of the copy's four parts; "-" leaves the element out
  BestTime expected;
};

void PrintTo(Slot slot, std::ostream* out) { *out << (slot == Slot::kStage ? "Stage" : "Classic"); }
void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.label; }

// An hour of kEmptyBestHour with zeros behind it marks a slot without a time; compared as a plain
// duration it would be very long.
constexpr BestTime kEmpty{kEmptyBestHour, 0, 0, 0};

// The pointers come in the order hour, minute, second, tick, the same as the parts of BestTime, so
// the test can copy by index. Index 2 stands for size 4.
std::array<int*, 4> SlotCells(SavedProgress& progress, Slot slot) {
  if (slot == Slot::kStage) {
    return {&progress.stageBestHour[2][10], &progress.stageBestMin[2][10], &progress.stageBestSec[2][10],
            &progress.stageBestTick[2][10]};
  }
  return {&progress.SimulationBestHour[2][7], &progress.SimulationBestMin[2][7], &progress.SimulationBestSec[2][7],
          &progress.SimulationBestTick[2][7]};
}

// The two kinds of slot are stored differently. A classic slot has an element of its own for each
// part, ending in size and mission ("47"). Stage times have one element per part and size, holding
// a row for all stages, so the text has to be spread into a full row.
std::string SlotCopy(Slot slot, const std::array<std::string, 4>& parts) {
  const std::array<std::string, 4> stagePrefixes{"bestTimeHour", "bestTimeMin", "bestTimeSec", "bestTimeTick"};
  const std::array<std::string, 4> classicPrefixes{"SimulBestTimeHour", "SimulBestTimeMin", "SimulBestTimeSec",
                                                   "SimulBestTimeTick"};
  std::string elements;
  for (std::size_t part = 0; part < parts.size(); ++part) {
    // Leaves out the whole element, which differs from one that is present but unreadable.
    if (parts[part] == "-") continue;
    const std::string name = slot == Slot::kStage ? stagePrefixes[part] + "4" : classicPrefixes[part] + "47";
    std::string text = parts[part];
    if (slot == Slot::kStage) {
      text.clear();
      for (int column = 0; column < kStageCount; ++column) {
        // Stages other than the tested one are written as empty slots, with 99999 for the hour and
        // 0 for the rest. Here the "|" follows each cell, unlike in the star rows.
        text += (column == 10 ? parts[part] : std::string(part == 0 ? "99999" : "0")) + "|";
      }
    }
    elements += "<" + name + ">" + text + "</" + name + ">";
  }
  return CopyText(elements);
}

class MergeTimeTest : public StoreTest, public ::testing::WithParamInterface<std::tuple<Slot, TimeCase>> {};

TEST_P(MergeTimeTest, KeepsTheShorterRealTime) {
  const auto& [slot, c] = GetParam();
  hDataManager& store = StartedStore();
  const std::array<int*, 4> cells = SlotCells(StoreTestAccess::Progress(store), slot);
  // An empty slot is written out in full as well, so the start does not depend on what a new store
  // holds.
  for (std::size_t i = 0; i < cells.size(); ++i) *cells[i] = c.local[i];
  ASSERT_TRUE(MergeCloudCopy(SlotCopy(slot, c.copy), StoreTestAccess::Progress(store)));
  EXPECT_EQ((BestTime{*cells[0], *cells[1], *cells[2], *cells[3]}), c.expected);
}

// Two slots times twelve times make 24 tests. A time is compared as one duration: 1:00:00.00 is
// 3600000 ms and loses to 0:59:59.99 at 3599990 ms. One bad part rejects the whole time; reading
// the "x" as 0 would turn it into an unbeatable record of zero.
INSTANTIATE_TEST_SUITE_P(
    Slots, MergeTimeTest,
    ::testing::Combine(
        ::testing::Values(Slot::kStage, Slot::kClassic),
        ::testing::Values(
            TimeCase{"CopyFaster", {0, 2, 10, 50}, {"0", "1", "59", "0"}, {0, 1, 59, 0}},
            TimeCase{"LocalFaster", {0, 1, 59, 0}, {"0", "2", "10", "50"}, {0, 1, 59, 0}},
            TimeCase{"Equal", {0, 1, 5, 30}, {"0", "1", "5", "30"}, {0, 1, 5, 30}},
            // One duration: an hour is more than 59 minutes 59.99 seconds, whatever the smaller parts say.
            TimeCase{"HoursOutweighMinutes", {0, 59, 59, 99}, {"1", "0", "0", "0"}, {0, 59, 59, 99}},
            TimeCase{"HundredthsDecide", {0, 0, 7, 41}, {"0", "0", "7", "40"}, {0, 0, 7, 40}},
            TimeCase{"CopyEmpty", {0, 3, 0, 0}, {"99999", "0", "0", "0"}, {0, 3, 0, 0}},
            TimeCase{"LocalEmpty", kEmpty, {"0", "3", "0", "0"}, {0, 3, 0, 0}},
            TimeCase{"BothEmpty", kEmpty, {"99999", "0", "0", "0"}, kEmpty},
            TimeCase{"CopyPartDoesNotRead", {0, 3, 0, 0}, {"0", "x", "0", "0"}, {0, 3, 0, 0}},
            TimeCase{"CopyPartNegative", {0, 3, 0, 0}, {"0", "1", "-5", "0"}, {0, 3, 0, 0}},
            TimeCase{"CopyPartMissing", {0, 3, 0, 0}, {"0", "1", "0", "-"}, {0, 3, 0, 0}},
            TimeCase{"CopyPartMissingIntoEmpty", kEmpty, {"0", "1", "-", "0"}, kEmpty})),
    [](const ::testing::TestParamInfo<std::tuple<Slot, TimeCase>>& param) {
      // Joins the two names, as in "StageCopyFaster". The default print of a tuple has brackets
      // and commas, which test names may not contain.
      return ::testing::PrintToString(std::get<0>(param.param)) + ::testing::PrintToString(std::get<1>(param.param));
    });

// The pointer to member lets one test body set and read any of the flags.
struct FlagCase {
  const char* label;
  bool SavedProgress::*flag;
  bool local;
  const char* copyElements;
  bool expected;
};

void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.label; }

class MergeFlagTest : public StoreTest, public ::testing::WithParamInterface<FlagCase> {};

// A finished step stays finished: true on either side gives true, and a False in the copy does not
// take it back. Text other than a proper flag, such as "yes", changes nothing.
TEST_P(MergeFlagTest, KeepsWhatEitherDeviceFinished) {
  const FlagCase& c = GetParam();
  hDataManager& store = StartedStore();
  SavedProgress& progress = StoreTestAccess::Progress(store);
  progress.*c.flag = c.local;
  ASSERT_TRUE(MergeCloudCopy(CopyText(c.copyElements), progress));
  EXPECT_EQ(progress.*c.flag, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, MergeFlagTest,
    ::testing::Values(
        FlagCase{"TutorialDoneInTheCopy", &SavedProgress::bIsTutorial, false, "<bIsTutorial>True</bIsTutorial>", true},
        FlagCase{"TutorialDoneHere", &SavedProgress::bIsTutorial, true, "<bIsTutorial>False</bIsTutorial>", true},
        FlagCase{"TutorialFlagThatDoesNotRead", &SavedProgress::bIsTutorial, false, "<bIsTutorial>yes</bIsTutorial>",
                 false},
        FlagCase{"AgreedInTheCopy", &SavedProgress::bIsAgree, false, "<isAgree>True</isAgree>", true},
        FlagCase{"SoundIsThisDevices", &SavedProgress::bIsSound, true, "<isSound>False</isSound>", true}),
    ::testing::PrintToStringParamName());

TEST(MergeRuleTest, EverySavedElementHasARule) {
  // Provides the callbacks that VisitSaveElements calls for the different kinds of element and
  // keeps just the names.
  struct NameCollector {
    std::vector<std::string> names;
    void Integer(const std::string& name, const int&, int, int) { names.push_back(name); }
    void Boolean(const std::string& name, const bool&) { names.push_back(name); }
    void Text(const std::string& name, const std::string&) { names.push_back(name); }
    void Row(const std::string& name, std::span<const int>, RowStyle, int, int) { names.push_back(name); }
  };
  const SavedProgress progress;
  NameCollector collector;
  VisitSaveElements(progress, collector);
  // The fixed count shows that the visit reached everything. A new saved element changes it, and
  // also needs a merge rule, or the loop below fails.
  ASSERT_EQ(collector.names.size(), 290u);
  for (const std::string& name : collector.names) EXPECT_TRUE(MergeRuleOf(name).has_value()) << name;
  // Near misses of real names: a longer word, a missing or wrong size, a trailing letter. They
  // must have no rule, so names have to match in full.
  for (const char* stranger : {"Golden", "NextStage", "NextStageX", "bestTimeHour4a", "uuid2"}) {
    EXPECT_FALSE(MergeRuleOf(stranger).has_value()) << stranger;
  }
}

// Taking the larger of each part would mix the first copy into year 2026, month 12, day 31, a date
// neither side ever had. Comparing whole dates keeps the local one, and the second copy wins with
// a smaller day because its month is later.
TEST_F(StoreTest, TheRewardDateMergesAsOneDate) {
  hDataManager& store = StartedStore();
  SavedProgress& progress = StoreTestAccess::Progress(store);
  progress.iRecentJoinYear = 2026;
  progress.iRecentJoinMonth = 5;
  progress.iRecentJoinDay = 3;
  const auto date = [](int year, int month, int day) {
    return CopyText("<RecentJoinYear>" + std::to_string(year) + "</RecentJoinYear><RecentJoinMonth>" +
                    std::to_string(month) + "</RecentJoinMonth><RecentJoinDay>" + std::to_string(day) +
                    "</RecentJoinDay>");
  };
  ASSERT_TRUE(MergeCloudCopy(date(2025, 12, 31), progress));  // a later day, an earlier date
  EXPECT_EQ(std::tie(progress.iRecentJoinYear, progress.iRecentJoinMonth, progress.iRecentJoinDay),
            std::make_tuple(2026, 5, 3));
  ASSERT_TRUE(MergeCloudCopy(date(2026, 6, 1), progress));
  EXPECT_EQ(std::tie(progress.iRecentJoinYear, progress.iRecentJoinMonth, progress.iRecentJoinDay),
            std::make_tuple(2026, 6, 1));
}

// A new device signed in to a cloud copy of a player who bought skins, earned
// gold and finished the tutorial: after the start, all of it is here and saved.
TEST_F(StoreTest, ANewDeviceKeepsThePurchasesOfTheCloudCopy) {
  hDataManager& store = StartedStore();
  SavedProgress other;
  other.iCubeTexture = {kSkinOwned, kSkinNotOwned, kSkinInUse, kSkinNotOwned, kSkinOwned};
  // The list above names just the first five skins; the others are set to not owned so that only
  // 0, 2 and 4 can bring something over.
  std::fill(other.iCubeTexture.begin() + 5, other.iCubeTexture.end(), kSkinNotOwned);
  other.iMaxGold = 9000;
  other.bIsTutorial = true;
  const std::string copy = NewSaveFileText(other);
  // The call both merges and saves: the checks below look at the progress in memory and then at
  // the file.
  store.NativeLoadData(copy);
  const SavedProgress& progress = store.progress();
  EXPECT_EQ(progress.iCubeTexture[0], kSkinInUse) << "this device's skin stays in use";
  EXPECT_EQ(progress.iCubeTexture[2], kSkinOwned);
  EXPECT_EQ(progress.iCubeTexture[4], kSkinOwned);
  EXPECT_EQ(progress.iCubeTexture[3], kSkinNotOwned);
  EXPECT_EQ(progress.iMaxGold, 9000);
  EXPECT_TRUE(progress.bIsTutorial);
  const std::string saved = FileText("basicData.xml");
  // Skins 2 and 4 changed from 2 to 1, and skin 0 is still the 0 in use.
  EXPECT_NE(saved.find("<cubeBuyData>0|2|1|2|1|2|2|2|2|2|2|2|2|2|2|2|2|</cubeBuyData>"), std::string::npos);
  EXPECT_NE(saved.find("<MaxGold>9000</MaxGold>"), std::string::npos);
  EXPECT_NE(saved.find("<bIsTutorial>True</bIsTutorial>"), std::string::npos);
}

TEST_F(StoreTest, ACopyThatIsNoSaveFileMergesNothing) {
  hDataManager& store = StartedStore();
  StoreTestAccess::Progress(store).iGold = 10;
  // An empty text, no XML, XML that is cut off, and a complete one with the wrong outer element.
  // The last two contain a larger gold value, which would show if any part were merged before the
  // text was refused.
  for (const char* copy : {"", "not xml", "<DataInfo><Data><Gold>99</Gold>", "<Data><Gold>99</Gold></Data>"}) {
    EXPECT_FALSE(MergeCloudCopy(copy, StoreTestAccess::Progress(store))) << copy;
    EXPECT_EQ(store.progress().iGold, 10) << copy;
  }
}

TEST_F(StoreTest, WithoutANativeCopyCompareChangesNothing) {
  hDataManager& store = StartedStore();
  StoreTestAccess::Progress(store).iGold = 10;
  // No copy was handed over before this call, so there is nothing to compare with.
  store.CompareData();
  EXPECT_EQ(store.progress().iGold, 10);
}

}  // namespace
}  // namespace game
