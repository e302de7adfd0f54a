// The check of the shipped data before the game starts: the real tables pass,
// and a folder whose tables are missing, cut short, not files or hold a bad
// record is refused with the file and what is wrong with it.

#include "data/shipped_data.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/files.h"
#include "platform/headless/headless_game.h"

namespace {

using testing::HasSubstr;

// The source folder is only read or copied here; damage is done to a scratch copy, so cases cannot
// spoil each other.
const std::filesystem::path kShipped = BRINDLETON_ASSET_DIR;

// Keeps the first `keep` lines of a text (the header counts).
std::string FirstLines(const std::string& text, int keep) {
  // `end` moves to the next newline on each pass, and that newline is left out of the result.
  // Keeping 300 lines leaves the header and stages 1 to 299, so stage 300 is the first to fail. A
  // text with fewer lines drives `end` to npos and comes back whole.
  std::size_t end = 0;
  for (int line = 0; line < keep && end != std::string::npos; ++line) end = text.find('\n', end + 1);
  return text.substr(0, end);
}

// An empty or unreadable file fails here, so a case cannot pass merely because there was nothing
// to change.
void Rewrite(const std::filesystem::path& file, const std::function<std::string(const std::string&)>& change) {
  const std::string text = platform::ReadTextFile(file).value_or("");
  ASSERT_FALSE(text.empty()) << file;
  ASSERT_TRUE(platform::WriteFileAtomic(file, change(text)));
}

struct Damage {
  // Becomes the test's name through PrintTo, so it must be unique and use only characters valid in
  // an identifier.
  const char* name;
  const char* table;
  std::function<void(const std::filesystem::path&)> apply;
  // A part of the expected message, matched as a substring.
  const char* problem;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

const Damage kDamages[] = {
    {"MissingTable", "cube5stage", [](const auto& f) { std::filesystem::remove(f); }, "is missing"},
    {"EmptyTable", "cube2stage", [](const auto& f) { ASSERT_TRUE(platform::WriteFileAtomic(f, "")); },
     "(stage 1 does not read)"},
    {"TableCutShort", "cube3stage", [](const auto& f) { Rewrite(f, [](const auto& t) { return FirstLines(t, 300); }); },
     "(stage 300 does not read)"},
    {"RecordOfAnotherSize", "cube4stage",
     [](const auto& f) {
       Rewrite(f, [](const std::string& t) {
         std::string changed = t;
         // The inner find gives the end of the header and the outer one the end of stage 1, so
         // `second + 1` is where stage 2 starts.
         const std::size_t second = changed.find('\n', changed.find('\n') + 1);
         changed.replace(second + 1, 3, "2,5");  // stage 2 of the 4-cube table claims size 5
         return changed;
       });
     },
     "(stage 2 does not read)"},
    {"TableIsAFolder", "cube8stage",
     [](const auto& f) {
       // The file has to go first, since a directory cannot be created under a name already taken
       // by a file.
       std::filesystem::remove(f);
       std::filesystem::create_directory(f);
     },
     "(not a regular file)"},
    {"VersusTableCutShort", "multi", [](const auto& f) { Rewrite(f, [](const auto& t) { return FirstLines(t, 51); }); },
     "(row 50 does not read)"},
};

class ShippedDataDamageTest : public testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    std::filesystem::copy(kShipped, folder_, std::filesystem::copy_options::recursive);
    // The untouched copy must pass, which ties a later refusal to the damage alone.
    ASSERT_EQ(game::ShippedDataProblem(folder_), std::nullopt);
  }
  platform::headless::HeadlessGame scratch_;
  // Initialised from scratch_, so it must stay declared after it.
  std::filesystem::path folder_ = scratch_.dataDir() / "assets";
};

TEST_P(ShippedDataDamageTest, IsRefusedNamingTheFileAndTheFault) {
  const std::filesystem::path file = platform::TextResourcePath(folder_, GetParam().table);
  GetParam().apply(file);
  const std::optional<std::string> problem = game::ShippedDataProblem(folder_);
  ASSERT_TRUE(problem);
  EXPECT_THAT(*problem, HasSubstr(file.string()));
  EXPECT_THAT(*problem, HasSubstr(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Damages, ShippedDataDamageTest, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

TEST(ShippedDataTest, TheShippedTablesPassAndAnEmptyFolderDoesNot) {
  EXPECT_EQ(game::ShippedDataProblem(kShipped), std::nullopt);
  const platform::headless::HeadlessGame scratch;
  // With value_or, a folder wrongly accepted gives an empty text that fails the match instead of
  // an access to an empty optional.
  EXPECT_THAT(game::ShippedDataProblem(scratch.dataDir()).value_or(""), HasSubstr("cube2stage.txt is missing"));
}

}  // namespace
