// A save that is damaged, unreadable or hostile: after the damage and a start
// the player's progress is in the save (salvaged, or from the newest good
// kept save), the file itself is kept whole beside it, the player is told
// once, and a later start still has the progress.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "data/save_file.h"
#include "tests/data/store_access.h"
#include "tests/data/store_fixture.h"
#include "text/file_notice_texts.h"
#include "text/languages.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A whole save of a player with progress, as the game writes it.
std::string PlayedSave() {
  // Uses a game of its own, apart from the fixture's folder. The fixture file is loaded and saved
  // once, so the text returned has the form the store writes; the replacements in the cases below
  // depend on that exact form.
  platform::headless::HeadlessGame game;
  EXPECT_TRUE(
      platform::WriteFileAtomic(game.dataDir() / "basicData.xml", ReadFixture("returning_player_basicData.xml")));
  hDataManager& store = CreateStoreAndBridge(game.engine());
  game.RunFrames(1);
  store.SaveData();
  return platform::ReadTextFile(game.dataDir() / "basicData.xml").value_or("");
}

// Changes the first occurrence only. When `from` is missing the test fails but the text comes back
// unchanged, so a case can't pass silently without its damage.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The progress of PlayedSave(), gold aside.
void ExpectProgress(const hDataManager& store) {
  // The first index of the tables by size is the cube size minus 2: <NextStage3>5 is
  // iNextStage[1], and <stageStar3>|0|3| fills iStageStars[1][0] and [1][1]. Gold is left to the
  // callers because some damage loses it for good.
  EXPECT_EQ(store.progress().uuid, "a1b2-c3-d4-e5-f6a7b8");
  EXPECT_EQ(store.progress().iNextStage[1], 5);
  EXPECT_EQ(store.progress().iStageStars[1][1], 3);
  EXPECT_EQ(store.progress().iStageStars[1][4], 2);
  EXPECT_EQ(store.progress().stageBestMin[1][1], 2);
  EXPECT_EQ(store.progress().i3x3ClearTime, 94310);
  EXPECT_EQ(store.progress().SimulationBestSec[2][7], 31);
  EXPECT_TRUE(store.progress().bIsAgree);
  EXPECT_FALSE(store.progress().bIsSound);
}

// Finds the files set aside under the prefix. Directory order is unspecified, so front() is a
// definite choice only when there is a single match.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix + ".damaged-")) found.push_back(entry.path());
  }
  return found;
}

// Base for the damage tests. The usual order is a run that leaves kept saves, then the damage,
// then ExpectRecovered, which does the start itself; the damage must therefore be on disk before
// that call.
class SalvageTest : public StoreTest {
 protected:
  // A run that saves twice over the played save: the folder then holds kept good saves.
  void PlayedRunWithKeptSaves() {
    // The run uses a second game on the fixture's folder, and it is gone before the fixture's own
    // store starts. Each save moves the file before it into the kept copies, so afterwards copy 1
    // exists.
    PutFile("basicData.xml", PlayedSave());
    platform::headless::HeadlessGame first(game.dataDir());
    hDataManager& store = CreateStoreAndBridge(first.engine());
    first.RunFrames(1);
    store.SaveData();
    store.SaveData();
    ASSERT_TRUE(std::filesystem::exists(platform::KeptCopyPath(DataFile("basicData.xml"), 1)));
  }

  // The next start after the damage, then one more: both hold the progress.
  void ExpectRecovered(int gold) {
    // This is the first start to see the damage. The steps below check memory first, then the file
    // set aside, the notice and the rewritten save.
    hDataManager& store = StartedStore();
    ExpectProgress(store);
    EXPECT_EQ(store.progress().iGold, gold);
    // Remembered so that the later start can prove it set nothing more aside. More than one is
    // allowed, since an earlier start may already have kept a copy.
    const std::size_t kept = SetAside(game.dataDir(), "basicData").size();
    ASSERT_GE(kept, 1u);
    // Take() hands out one notice and removes it, so a second Take() that finds nothing proves the
    // player was told just once.
    const std::optional<platform::PlayerNotice> notice = game.engine().notices().Take();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(FileNoticeWords(*notice, kEnglish).title, "A damaged save was found");
    EXPECT_FALSE(game.engine().notices().Take()) << "told once";
    EXPECT_FALSE(game.engine().saveFailed());
    EXPECT_TRUE(ReadDataElements(FileText("basicData.xml")).whole) << "the save is whole again";

    // A new game on the same folder sees only what reached the disk, so progress that was
    // recovered in memory but never saved would fail here. It must also find nothing to report.
    platform::headless::HeadlessGame later(game.dataDir());
    hDataManager& reloaded = CreateStoreAndBridge(later.engine());
    later.RunFrames(1);
    ExpectProgress(reloaded);
    EXPECT_EQ(reloaded.progress().iGold, gold);
    EXPECT_TRUE(later.engine().notices().empty());
    EXPECT_EQ(SetAside(game.dataDir(), "basicData").size(), kept);
  }
};

// --- Damaged text: salvaged element by element ----------------------------------------

struct DamagedText {
  // `damage` turns the good text of PlayedSave() into the broken file. With keptSaves false the
  // file is the only source, so a value lost from it falls back to its default.
  const char* name;
  std::function<std::string(const std::string&)> damage;
  bool keptSaves;  // a run before kept good saves
  int gold;        // what the start after the damage has
};

// Also supplies the test name for each case, so names must be unique and without spaces or
// punctuation.
void PrintTo(const DamagedText& c, std::ostream* out) { *out << c.name; }

class DamagedTextTest : public SalvageTest, public ::testing::WithParamInterface<DamagedText> {};

TEST_P(DamagedTextTest, KeepsTheFileAndSalvagesTheProgress) {
  // The earlier run must come before PutFile: it writes basicData.xml itself and would replace the
  // damage.
  if (GetParam().keptSaves) {
    PlayedRunWithKeptSaves();
  }
  // The damage starts from a fresh PlayedSave(), not from the file of the earlier run, so the text
  // is the same with and without kept saves.
  const std::string damaged = GetParam().damage(PlayedSave());
  PutFile("basicData.xml", damaged);
  ExpectRecovered(GetParam().gold);
  const std::vector<std::filesystem::path> kept = SetAside(game.dataDir(), "basicData");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(platform::ReadTextFile(kept.front()), damaged) << "kept byte for byte";
}

// The same damage appears with and without a kept save to tell the two sources apart. A broken
// </Gold> gives 0 gold when the file stands alone and 1234 when a kept save can fill the gap.
// ExpectRecovered checks the rest of the progress in each case, so NextStage3 at 900 must come
// back as 5 and the star cell "x" as 3.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedTextTest,
    ::testing::Values(
        // The wrong byte loses only its own element; the rest is read from the file.
        DamagedText{"WrongClosingTag", [](const std::string& save) { return Replaced(save, "</Gold>", "</Gol>"); },
                    false, 0},
        DamagedText{"WrongClosingTagOverAKeptSave",
                    [](const std::string& save) { return Replaced(save, "</Gold>", "</Gol>"); }, true, 1234},
        DamagedText{"StrayLessThan",
                    [](const std::string& save) { return Replaced(save, "<ReviewCount>0", "<ReviewCount>0<"); }, false,
                    1234},
        DamagedText{"StrayLessThanBeforeTheIdentifier",
                    [](const std::string& save) { return Replaced(save, "<uuid>", "<<uuid>"); }, true, 1234},
        DamagedText{"CutShort", [](const std::string& save) { return save.substr(0, save.size() * 2 / 3); }, true,
                    1234},
        DamagedText{"Empty", [](const std::string&) { return std::string(); }, true, 1234},
        DamagedText{"Garbage", [](const std::string&) { return std::string("\x01\x02\xff garbage"); }, true, 1234},
        // A value that does not read is damage too, though the file parses: the kept save has it.
        DamagedText{"ValueThatDoesNotRead",
                    [](const std::string& save) { return Replaced(save, "<Gold>1234</Gold>", "<Gold>12#4</Gold>"); },
                    true, 1234},
        DamagedText{"ValueThatDoesNotReadWithoutAKeptSave",
                    [](const std::string& save) { return Replaced(save, "<Gold>1234</Gold>", "<Gold>12#4</Gold>"); },
                    false, 0},
        DamagedText{"FlagThatDoesNotRead",
                    [](const std::string& save) { return Replaced(save, "<isAgree>True", "<isAgree>Yes"); }, true,
                    1234},
        DamagedText{"CountBeyondItsBound",
                    [](const std::string& save) { return Replaced(save, "<NextStage3>5<", "<NextStage3>900<"); }, true,
                    1234},
        DamagedText{"RowCellThatDoesNotRead",
                    [](const std::string& save) { return Replaced(save, "<stageStar3>|0|3|", "<stageStar3>|0|x|"); },
                    true, 1234},
        DamagedText{"OneByteZeroed",
                    [](const std::string& save) {
                      // find() gives the position of "<", so adding 1 hits the D of Data, in the
                      // tag that opens all the values. The string keeps its full length, and a
                      // reader that stops at a zero byte would see only the start of the file.
                      std::string text = save;
                      text[text.find("<Data>") + 1] = '\0';
                      return text;
                    },
                    true, 1234}),
    ::testing::PrintToStringParamName());

// --- A save that is not there as a file: kept, and the newest good save used -------------

struct HostileSave {
  // `make` puts something other than a regular file at the save's path. The test removes the save
  // first, because making a link or a FIFO fails where a name already exists.
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

// Gives each case its test name, as for DamagedText.
void PrintTo(const HostileSave& c, std::ostream* out) { *out << c.name; }

class HostileSaveTest : public SalvageTest, public ::testing::WithParamInterface<HostileSave> {};

TEST_P(HostileSaveTest, NeverBlocksAndStartsFromTheNewestGoodSave) {
  PlayedRunWithKeptSaves();
  const std::filesystem::path save = DataFile("basicData.xml");
  std::filesystem::remove(save);
  GetParam().make(save);
  // Nothing of the save itself can be read here, so 1234 gold can only come from a kept copy.
  ExpectRecovered(1234);
  const std::filesystem::path kept = SetAside(game.dataDir(), "basicData").front();
  // symlink_status looks at the link itself, where status would follow it to its target. A regular
  // file here would mean that contents had been copied out.
  EXPECT_NE(std::filesystem::symlink_status(kept).type(), std::filesystem::file_type::regular)
      << "the thing itself was moved, not copied";
}

// Each kind defeats a plain open and read in its own way: a FIFO blocks until somebody writes to
// it, /dev/zero never ends, the loop names itself and never resolves, and the folder isn't empty,
// so a simple remove fails on it.
INSTANTIATE_TEST_SUITE_P(
    Saves, HostileSaveTest,
    ::testing::Values(
        // A link into a folder that is not mounted: moving the link keeps it for when it is.
        HostileSave{"LinkIntoAnAbsentMount",
                    [](const auto& p) { std::filesystem::create_symlink("/no-such-mount/basicData.xml", p); }},
        HostileSave{"LinkLoop", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); }},
        HostileSave{"Fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        HostileSave{"LinkToDevZero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        HostileSave{"Folder", [](const auto& p) { std::filesystem::create_directories(p / "inside"); }}),
    ::testing::PrintToStringParamName());

TEST_F(SalvageTest, AValueThatDoesNotReadNeverBecomesAKeptSave) {
  PlayedRunWithKeptSaves();
  PutFile("basicData.xml", Replaced(PlayedSave(), "<Gold>1234</Gold>", "<Gold>12#4</Gold>"));
  hDataManager& store = StartedStore();
  ASSERT_EQ(store.progress().iGold, 1234);
  // The start has saved once already. With kKeptSaves more saves, each kept slot and the file
  // itself have been written since the damage, so a bad value carried along would have to show in
  // one of them.
  for (int save = 0; save < hDataManager::kKeptSaves; ++save) store.SaveData();
  const std::filesystem::path save = DataFile("basicData.xml");
  for (int number = 0; number <= hDataManager::kKeptSaves; ++number) {
    // Number 0 stands for the save itself; kept copies are numbered from 1.
    const std::filesystem::path file = number == 0 ? save : platform::KeptCopyPath(save, number);
    EXPECT_THAT(platform::ReadTextFile(file).value_or(""), HasSubstr("<Gold>1234</Gold>")) << file;
  }
  // The file parses as XML, so the log is where the element that didn't read is named.
  EXPECT_THAT(game.log().Formatted(), Contains(HasSubstr("values that do not read: Gold")));
}

TEST_F(SalvageTest, AStartKilledBeforeItsFirstSaveFindsTheDamageAgain) {
  PlayedRunWithKeptSaves();
  const std::string damaged = Replaced(PlayedSave(), "</Gold>", "</Gol>");
  PutFile("basicData.xml", damaged);
  {
    // The start reads and keeps the damaged file, and dies before it saves.
    platform::headless::HeadlessGame killed(game.dataDir());
    // LoadData is called directly and no frame runs, so the game goes away at the end of this
    // scope without its first save.
    CreateStoreAndBridge(killed.engine()).LoadData();
  }
  // A readable file is copied aside and left in place until a save replaces it. If the load had
  // moved it away, the next start would find no damage and no save.
  EXPECT_EQ(FileText("basicData.xml"), damaged);
  ExpectRecovered(1234);
}

TEST_F(SalvageTest, AFileBeyondTheCapIsKeptAndNotRead) {
  PlayedRunWithKeptSaves();
  std::string huge = PlayedSave();
  // Spaces after the closing root tag are legal XML, so the size, one byte over the cap, is the
  // only thing wrong with this file.
  huge.resize(platform::file_caps::kSave + 1, ' ');
  PutFile("basicData.xml", huge);
  ExpectRecovered(1234);
  // The copy set aside has the full size, so the cap limits what is read and not what is kept.
  EXPECT_EQ(std::filesystem::file_size(SetAside(game.dataDir(), "basicData").front()), huge.size());
}

TEST_F(SalvageTest, OnlyTheNewestDamagedCopiesStay) {
  // Two runs more than may stay, each with its own text. With a limit of 3 the runs would be 0 to
  // 4, and 2, 3 and 4 would remain.
  for (int run = 0; run < platform::kKeptDamagedFiles + 2; ++run) {
    // The previous start has replaced the damage with a whole save, so each round must damage the
    // file again.
    PutFile("basicData.xml", "damaged " + std::to_string(run));
    platform::headless::HeadlessGame again(game.dataDir());
    CreateStoreAndBridge(again.engine());
    again.RunFrames(1);
  }
  const std::vector<std::filesystem::path> kept = SetAside(game.dataDir(), "basicData");
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(platform::kKeptDamagedFiles));
  // Checked by content, since neither the directory order nor the file names say here which run a
  // copy came from.
  std::vector<std::string> texts;
  for (const auto& path : kept) texts.push_back(platform::ReadTextFile(path).value_or(""));
  EXPECT_THAT(texts, Contains("damaged " + std::to_string(platform::kKeptDamagedFiles + 1)));
  EXPECT_THAT(texts, ::testing::Not(Contains("damaged 0")));
}

TEST_F(SalvageTest, EachSaveKeepsTheLastGoodOnesInTurn) {
  hDataManager& store = StartedStore();
  for (int gold = 1; gold <= 5; ++gold) {
    StoreTestAccess::Progress(store).iGold = gold;
    store.SaveData();
  }
  const std::filesystem::path save = DataFile("basicData.xml");
  for (int number = 1; number <= hDataManager::kKeptSaves; ++number) {
    // After the loop the file holds 5 gold, copy 1 holds 4, copy 2 holds 3, and so on. If
    // kKeptSaves ever grows past 4, the loop needs more rounds for this sum to stay within the
    // golds it saved.
    EXPECT_THAT(platform::ReadTextFile(platform::KeptCopyPath(save, number)).value_or(""),
                HasSubstr("<Gold>" + std::to_string(5 - number) + "</Gold>"));
  }
  // The oldest copy is dropped when the slots are full, so no number beyond kKeptSaves may appear.
  EXPECT_FALSE(std::filesystem::exists(platform::KeptCopyPath(save, hDataManager::kKeptSaves + 1)));
}

TEST_F(SalvageTest, ASaveDamagedDuringTheRunIsKeptAndTheFieldsSavedWhole) {
  PutFile("basicData.xml", PlayedSave());
  hDataManager& store = StartedStore();
  // The store has loaded by now, so its fields in memory are good while the file beneath it is
  // not. The save must set the foreign file aside before replacing it.
  PutFile("basicData.xml", "overwritten by something else");
  StoreTestAccess::Progress(store).iGold = 77;
  store.SaveData();
  ASSERT_EQ(SetAside(game.dataDir(), "basicData").size(), 1u);
  EXPECT_EQ(platform::ReadTextFile(SetAside(game.dataDir(), "basicData").front()), "overwritten by something else");
  platform::headless::HeadlessGame later(game.dataDir());
  hDataManager& reloaded = CreateStoreAndBridge(later.engine());
  later.RunFrames(1);
  // The fields not touched in this test must be on disk too, written from memory because the file
  // had nothing left to merge with.
  ExpectProgress(reloaded);
  EXPECT_EQ(reloaded.progress().iGold, 77);
}

TEST_F(SalvageTest, SavesThatCannotBeWrittenFailTheRunAndAreToldOnce) {
  hDataManager& store = StartedStore();
  // A folder with something inside stands where the temporary file goes, so it can be neither
  // opened for writing nor cleared by a simple remove.
  std::filesystem::create_directories(DataFile("basicData.xml.tmp") / "in the way");
  store.SaveData();
  // The second failure must not queue a second notice; after the one Take() below the queue has to
  // be empty.
  store.SaveData();
  EXPECT_TRUE(game.engine().saveFailed());
  const std::optional<platform::PlayerNotice> notice = game.engine().notices().Take();
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(FileNoticeWords(*notice, kEnglish).title, "Progress could not be saved");
  EXPECT_TRUE(game.engine().notices().empty());
}

// --- Writing: what every parser reads, the same as was read -------------------------------

TEST_F(SalvageTest, ACommentInsideAValueIsReadAndSavedAlike) {
  // pugixml holds "12" and "34" as two text nodes with the comment between them. Reading only the
  // first would give 12 gold, so the parts have to be joined.
  PutFile("basicData.xml", Replaced(PlayedSave(), "<Gold>1234</Gold>", "<Gold>12<!-- x -->34</Gold>"));
  hDataManager& store = StartedStore();
  EXPECT_EQ(store.progress().iGold, 1234);
  store.SaveData();
  EXPECT_THAT(FileText("basicData.xml"), HasSubstr("<Gold>1234</Gold>"));
  EXPECT_TRUE(game.engine().notices().empty()) << "a comment is no damage";
}

TEST_F(SalvageTest, ControlCharactersAreLeftOutOfTheSavedText) {
  // The literal is split because a hex escape takes all the hex digits that follow: "\x7fb2" in
  // one piece would be a single escape, not 0x7f and then "b2".
  PutFile("basicData.xml", Replaced(PlayedSave(), "<uuid>a1b2",
                                    "<uuid>a1\x01\x1f\x7f"
                                    "b2\xff"));
  hDataManager& store = StartedStore();
  store.SaveData();
  const std::string text = FileText("basicData.xml");
  // 0x01, 0x1f and the stray 0xff are gone, while 0x7f stays, because XML 1.0 allows it.
  EXPECT_THAT(text, HasSubstr("<uuid>a1\x7f"
                              "b2-c3-d4-e5-f6a7b8</uuid>"));
  // pugixml can write control characters as numeric references such as &#1;, which XML 1.0 parsers
  // reject, so dropping them has to happen before the writing.
  EXPECT_EQ(text.find("&#"), std::string::npos);
  for (const char c : text) {
    // Plain char may be signed, and 0xff would then compare as a negative number below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 || c == '\n' || c == '\t') << static_cast<int>(byte);
    EXPECT_NE(byte, 0xffu);
  }
}

// Little-endian UTF-16: the mark ff fe, then each character as its low byte and a zero, so "A"
// becomes 41 00. This holds for ASCII input only.
std::string Utf16WithBom(const std::string& ascii) {
  std::string text = "\xff\xfe";
  for (const char c : ascii) {
    text += c;
    text += '\0';
  }
  return text;
}

TEST_F(SalvageTest, AUtf16SaveIsReadAndRewrittenAsUtf8) {
  // The declaration is changed along with the bytes, so that both name the same encoding.
  const std::string played = Replaced(PlayedSave(), "encoding=\"utf-8\"", "encoding=\"utf-16\"");
  PutFile("basicData.xml", Utf16WithBom(played));
  hDataManager& store = StartedStore();
  ExpectProgress(store);
  EXPECT_EQ(store.progress().iGold, 1234);
  EXPECT_TRUE(game.engine().notices().empty());
  store.SaveData();
  const std::string text = FileText("basicData.xml");
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"")) << text.substr(0, 60);
  // ASCII text in UTF-16 has a zero in every second byte, so finding none shows that the bytes
  // were converted and not just the declaration.
  EXPECT_EQ(text.find('\0'), std::string::npos);
  platform::headless::HeadlessGame later(game.dataDir());
  hDataManager& reloaded = CreateStoreAndBridge(later.engine());
  later.RunFrames(1);
  ExpectProgress(reloaded);
}

TEST_F(SalvageTest, DeepNestingInAnUnknownElementDoesNotGrowTheSave) {
  std::string deep;
  // Each level adds 6 bytes for the opening tag and 7 for the closing one, so the inserted text is
  // 30000 * 13 + 1 = 390001 bytes. That is also deep enough to strain code that recurses once per
  // level.
  constexpr int kDepth = 30000;
  for (int i = 0; i < kDepth; ++i) deep += "<Deep>";
  deep += "x";
  for (int i = 0; i < kDepth; ++i) deep += "</Deep>";
  const std::string played = PlayedSave();
  PutFile("basicData.xml", Replaced(played, "<Gold>", deep + "<Gold>"));
  hDataManager& store = StartedStore();
  ExpectProgress(store);
  // Saved several times because each save merges with the file before it, so growth per save would
  // add up.
  for (int save = 0; save < 3; ++save) store.SaveData();
  const std::string text = FileText("basicData.xml");
  // The 64 spare bytes leave room for a short Deep element but not for its nested content.
  EXPECT_LT(text.size(), played.size() + 64);
  EXPECT_EQ(ReadDataElements(text).elements.front().name, "Deep") << "kept once, before the element it preceded";
}

}  // namespace
}  // namespace game::testing
