// Files of the data folder that are damaged, unreadable or cannot be written:
// the store keeps going on its start values and says so in one line each.

#include <gmock/gmock.h>

#include <functional>

#include "data/classic_records.h"
#include "tests/data/store_fixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;

// Declared early because HostileFile names the fixture in a function type, while the fixture needs
// HostileFile as its parameter type.
class HostileFileTest;

struct HostileFile {
  const char* name;
  std::function<void(HostileFileTest&)> before;  // before the store starts
  std::function<void(hDataManager&)> act;        // after it started
  // Only the start of the line is given, because names of kept files go on with a part that
  // changes from run to run.
  std::string line;                              // what the log must hold, with DATA for the data folder
};

void PrintTo(const HostileFile& hostile, std::ostream* out) { *out << hostile.name; }

// The name comes as an optional, which is empty for pairs outside the table. Size 3 with mission 1
// is inside and gives 3simuldata1.xml.
std::string ClassicRecordFile() { return SimulationRecordFileName(3, 1).value_or(""); }

// The using lines make these helpers public, so that the lambdas in the table below, which are not
// members, can call them.
class HostileFileTest : public StoreTest, public ::testing::WithParamInterface<HostileFile> {
 public:
  using StoreTest::DataFile;
  using StoreTest::PutFile;
};

// Damage to the save file or the stage select is noticed while the store starts, so those cases
// have nothing to do afterwards. A classic record is read only on request and needs a load. Writes
// are made to fail by a folder that occupies the file's name with .tmp added.
const HostileFile kHostileFiles[] = {
    {"DamagedSaveFile", [](HostileFileTest& t) { t.PutFile("basicData.xml", "<<<not a save"); }, [](hDataManager&) {},
     "warning save: DATA/basicData.xml is damaged; 0 values read from it over the start values; kept as "
     "basicData.damaged-"},
    {"SaveFileIsAFolder", [](HostileFileTest& t) { std::filesystem::create_directories(t.DataFile("basicData.xml")); },
     [](hDataManager&) {},
     "warning save: DATA/basicData.xml is damaged (not a regular file); 0 values read from it over the start values; "
     "kept as basicData.damaged-"},
    {"SaveFileCannotBeWritten",
     [](HostileFileTest& t) { std::filesystem::create_directories(t.DataFile("basicData.xml.tmp") / "in the way"); },
     [](hDataManager& store) { store.SaveData(); }, "warning save: cannot write DATA/basicData.xml"},
    {"CloudCopyIsNoSave", [](HostileFileTest&) {}, [](hDataManager& store) { store.NativeLoadData("garbage"); },
     "warning save: the cloud copy DATA/basicData_native.xml is no save file; nothing merged"},
    {"DamagedStageSelect", [](HostileFileTest& t) { t.PutFile("stageSelect.xml", "<DataInfo><Data/></DataInfo>"); },
     [](hDataManager&) {},
     "warning stage select: DATA/stageSelect.xml is damaged; the stage select opens on its first tab; kept as "
     "stageSelect.damaged-"},
    {"DamagedClassicRecord", [](HostileFileTest& t) { t.PutFile(ClassicRecordFile(), "\x01\x02"); },
     [](hDataManager& store) { store.LoadSimulationTime(3, 1); },
     "warning records: DATA/" + ClassicRecordFile() +
         " is damaged; the classic game starts anew; kept as 3simuldata1."},
    {"ClassicRecordCannotBeWritten",
     [](HostileFileTest& t) {
       // Creates the .tmp folder and another one inside it, so the obstacle is not an empty folder
       // that could simply be removed.
       std::filesystem::create_directories(t.DataFile(ClassicRecordFile() + ".tmp") / "in the way");
     },
     [](hDataManager& store) { store.SaveSimulationTime(0, 0, 1, 2, 3, "|12", 1, 1); },
     "warning records: cannot write DATA/" + ClassicRecordFile()},
    {"StageSelectCannotBeWritten",
     [](HostileFileTest& t) { std::filesystem::create_directories(t.DataFile("stageSelect.xml.tmp") / "in the way"); },
     [](hDataManager& store) { store.StageSelectSave(); }, "warning stage select: cannot write DATA/stageSelect.xml"},
};

TEST_P(HostileFileTest, LeavesALine) {
  // Must run before StartedStore, which already reads the files that this step damages.
  GetParam().before(*this);
  hDataManager& store = StartedStore();
  GetParam().act(store);
  game.RunFrames(1);
  std::string line = GetParam().line;
  // The data folder is known only at run time. Each expected line has to contain DATA, since
  // replace throws when find returns npos.
  line.replace(line.find("DATA"), 4, game.dataDir().string());
  EXPECT_THAT(game.log().Formatted(), Contains(::testing::StartsWith(line)));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& param) { return std::string(param.param.name); });

// The counterpart to the cases above: files that do not exist yet are no damage, and successful
// saves and loads stay silent. Without it, a store that warned on every run could still pass the
// tests above.
TEST_F(StoreTest, AFirstRunAndItsSavesLeaveNoLine) {
  hDataManager& store = StartedStore();
  store.SaveData();
  store.StageSelectSave();
  store.SaveSimulationTime(0, 0, 1, 2, 3, "|12", 1, 1);
  store.LoadSimulationTime(3, 1);
  game.RunFrames(2);
  EXPECT_THAT(game.log().Formatted(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game::testing
