// Classic records and the stage-select file that exist but do not read: such
// a record counts as absent (the game shuffles afresh), the file is kept
// beside under a dated name, and the player is told.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "data/classic_records.h"
#include "tests/data/store_fixture.h"
#include "text/file_notice_texts.h"
#include "text/languages.h"

namespace game::testing {
namespace {

std::string WholeRecord() { return ReadFixture("3simuldata1.xml"); }

// Matches by prefix because the date in the name is not known beforehand. The dot after the stem
// is part of the prefix, so stem "3simuldata1" does not count copies of "3simuldata12".
std::size_t DamagedCopies(const std::filesystem::path& folder, const std::string& stem) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(stem + ".damaged-")) ++count;
  }
  return count;
}

struct DamagedRecord {
  const char* name;
  // A function and not a text, because some cases put a pipe or a link at the path.
  std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const DamagedRecord& c, std::ostream* out) { *out << c.name; }

// Returns void because ASSERT_TRUE needs that. A failure leaves only this helper; the calling test
// runs on.
void Put(const std::filesystem::path& path, const std::string& text) {
  ASSERT_TRUE(platform::WriteFileAtomic(path, text));
}

// The returned function holds its own copy of the text, so it can still be called after the
// argument is gone.
std::function<void(const std::filesystem::path&)> Text(std::string text) {
  return [text](const std::filesystem::path& path) { Put(path, text); };
}

// Replaces what stands between the tags and keeps the rest of the record; 9 is the length of
// "<shuffle>".
std::string WithShuffle(const std::string& shuffle) {
  std::string text = WholeRecord();
  const std::size_t from = text.find("<shuffle>") + 9;
  return text.replace(from, text.find("</shuffle>") - from, shuffle);
}

// CutShort keeps 12 characters from "<moveCount>", which is 11 long, so it ends after the first
// character of the value with no closing tags. The last three are not regular files: opening a
// pipe that has no writer can block, /dev/zero never reaches an end, and a dangling link is
// present as a directory entry although its target is not.
const DamagedRecord kDamagedRecords[] = {
    {"Empty", Text("")},
    {"Garbage", Text("\x01\x02 not a record")},
    {"CutShort", Text(WholeRecord().substr(0, WholeRecord().find("<moveCount>") + 12))},
    {"NoHistory", Text(WithShuffle(""))},
    {"BlankHistory", Text(WithShuffle("  "))},
    {"NoShuffleElement", Text("<DataInfo><Data><hour>0</hour><min>1</min><sec>2</sec><tick>3</tick>"
                              "<moveCount>4</moveCount></Data></DataInfo>")},
    {"NumberThatDoesNotRead", Text(WholeRecord().replace(WholeRecord().find("<sec>17"), 7, "<sec>x"))},
    {"Fifo", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"LinkToDevZero", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"DanglingLink", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/no/such/file", path); }},
};

class DamagedRecordTest : public StoreTest, public ::testing::WithParamInterface<DamagedRecord> {};

TEST_P(DamagedRecordTest, CountsAsAbsentAndIsKeptBeside) {
  hDataManager& store = StartedStore();
  GetParam().make(DataFile("3simuldata1.xml"));
  EXPECT_FALSE(store.IsSimulDataExist(3, 1));
  EXPECT_FALSE(store.LoadSimulationTime(3, 1).shuffle.has_value());
  // Two queries have met the damaged record by now, yet exactly one copy may result.
  EXPECT_EQ(DamagedCopies(game.dataDir(), "3simuldata1"), 1u);
  const std::optional<platform::PlayerNotice> notice = game.engine().notices().Take();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(FileNoticeWords(*notice, kEnglish).title, "A damaged classic game was found");

  // The new game's record is saved and resumes.
  store.SaveSimulationTime(0, 0, 1, 2, 3, "|12", 1, 1);
  // The record saved with 1, 1 as its last arguments is the one asked for here as 3, 1.
  EXPECT_TRUE(store.IsSimulDataExist(3, 1));
  EXPECT_EQ(store.LoadSimulationTime(3, 1).shuffle, "|12");
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedRecordTest, ::testing::ValuesIn(kDamagedRecords),
                         ::testing::PrintToStringParamName());

TEST_F(StoreTest, AWholeRecordWithACommentInAValueReadsAndSavesAlike) {
  hDataManager& store = StartedStore();
  PutFile("3simuldata1.xml", WholeRecord().replace(WholeRecord().find("<moveCount>3"), 12, "<moveCount>1<!--x-->3"));
  ASSERT_TRUE(store.IsSimulDataExist(3, 1));
  // The comment splits the value into "1" and "3"; both pieces count, which gives 13 and not 1.
  EXPECT_EQ(store.LoadSimulationTime(3, 1).moveCount, 13);
  EXPECT_TRUE(game.engine().notices().empty());
}

TEST_P(DamagedRecordTest, AStageSelectFileLikeItOpensTheFirstTabAndIsKept) {
  // Put in place before start-up, unlike the classic record above, because start-up has to cope
  // with this file.
  GetParam().make(DataFile("stageSelect.xml"));
  hDataManager& store = StartedStore();
  EXPECT_EQ(store.stageSelectKind(), 3);
  EXPECT_EQ(DamagedCopies(game.dataDir(), "stageSelect"), 1u);
  // Saving and loading again shows that the damaged file no longer stands in the way of a new one.
  store.RememberStageSelectKind(5);
  store.StageSelectSave();
  store.StageSelectLoad();
  EXPECT_EQ(store.stageSelectKind(), 5);
}

}  // namespace
}  // namespace game::testing
