// Inbound messages whose text does not fit their method change nothing and
// leave one line each.

#include <gmock/gmock.h>

#include "data/session.h"
#include "tests/bridge/inbound_fixture.h"

namespace game::testing {
namespace {

// The name ends up in the generated test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Refused {
  const char* name;
  const char* method;
  const char* text;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

// Of "de|x" only the language is refused. The country is still stored, as the "jp|abc" row of the
// store tests shows, and the test below compares just gold and language.
const Refused kRefused[] = {
    {"LanguageOutOfRange", "GetLanguageFromIOS", "16"},
    {"LanguageNotANumber", "GetLanguageFromIOS", "de"},
    {"NationWithBadLanguage", "NativeNationAndLanguage", "de|x"},
    {"PurchaseOfNoPack", "RecvInappPurchase", "6"},
    {"PurchaseNotANumber", "RecvInappPurchase", ""},
    {"RewardNotANumber", "NativeRewardResult", "lots"},
    {"SignInNeitherYesNorNo", "GoogleSignResult", "0"},
    {"OppNationTooShort", "OppNation", "1"},
    {"RematchPastTheTable", "RecvMultiRematch", "100000"},
    {"UnavailableNeitherStoreNorAdverts", "NativeServiceUnavailable", "maps"},
};

class RefusedInboundTest : public InboundTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedInboundTest, LeavesALineAndKeepsTheStore) {
  const int gold = store.progress().iGold;
  const int language = session.languageCode;
  // Clearing here drops whatever was logged earlier, so ElementsAre sees this message alone and
  // fails on a second line as well as on a missing one.
  game.log().Clear();
  Deliver(GetParam().method, GetParam().text);
  EXPECT_THAT(game.log().Formatted(), ::testing::ElementsAre(std::string("warning bridge: refused ") +
                                                             GetParam().method + " \"" + GetParam().text + "\""));
  EXPECT_EQ(store.progress().iGold, gold);
  EXPECT_EQ(session.languageCode, language);
}

INSTANTIATE_TEST_SUITE_P(Messages, RefusedInboundTest, ::testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

// Minus one is a proper value for both result methods, a failed reward and a signed-out player, so
// neither may be reported as bad text.
TEST_F(InboundTest, WellFormedMessagesLeaveNoLine) {
  game.log().Clear();
  Deliver("NativeNationAndLanguage", "de|7");
  Deliver("RecvInappPurchase", "0");
  Deliver("NativeRewardResult", "-1");
  Deliver("GoogleSignResult", "-1");
  EXPECT_THAT(game.log().Formatted(), ::testing::IsEmpty());
}

TEST_F(InboundTest, ATextThatWouldAddFieldsIsNotSentAndSaysSo) {
  // The bar separates the fields of an outgoing message, so "a|b" would reach the native side as
  // one field too many.
  bridge.JniMessageStr(MSG_MOREGAME, "a|b");
  EXPECT_THAT(game.native().messages, ::testing::IsEmpty());
  EXPECT_THAT(game.log().Formatted(), ::testing::Contains(::testing::HasSubstr("warning bridge: not sent")));
}

}  // namespace
}  // namespace game::testing
