// The broker's texts as the versus relay reads them: what it writes reads
// back, and a text off by one field, one character or one number reads as nothing.

#include "native/versus_wire.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game::testing {
namespace {

namespace wire = versus_wire;

// kA is 32 lowercase letters and kB 32 lowercase hex digits, the id shapes the readers take. The
// bad texts below are built around them, so each fails for the reason its name gives and not for
// its id.
const std::string kA(32, 'a');
const std::string kB = "0123456789abcdef0123456789abcdef";

// Each message goes through its own Format and Read pair. Readers return an optional, so a seek,
// an offer or a retry is asserted to be there before its fields are looked at.
TEST(VersusWireTest, WhatIsWrittenReadsBack) {
  const wire::Player player{kA, "Mila 42", "de"};
  const std::optional<wire::Seek> seek = wire::ReadSeek(wire::FormatSeek(player));
  ASSERT_TRUE(seek);
  EXPECT_EQ(seek->version, wire::kProtocolVersion);
  EXPECT_EQ(seek->player.name, "Mila 42");
  const std::optional<wire::Offer> offer = wire::ReadOffer(wire::FormatOffer({player, kB, 99}));
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->matchId, kB);
  EXPECT_EQ(offer->row, 99);
  EXPECT_EQ(wire::ReadAccept(wire::FormatAccept({kA, kB}))->matchId, kB);
  // An accept and a confirm are built from the same two ids, so the reader has to go by the kind
  // of message. Without that, one step of the pairing could pass for another.
  EXPECT_FALSE(wire::ReadConfirm(wire::FormatAccept({kA, kB})));
  // A sender id may also be a short name such as "mila"; it need not be 32 hex digits.
  EXPECT_EQ(wire::ReadDecline(wire::FormatDecline({"mila", kB}))->senderId, "mila");
  EXPECT_FALSE(wire::ReadDecline(wire::FormatConfirm({kA, kB})));
  EXPECT_EQ(wire::ReadNewest("newest|3"), 3);
  // A number has one spelling only: 3 reads, 03 does not.
  EXPECT_FALSE(wire::ReadNewest("newest|03"));
  // A retry may carry -1 as its value, while a retry with row 9 is refused in the table below.
  const std::optional<wire::RaceMessage> retry = wire::ReadRace(wire::FormatRace({wire::RaceKind::Retry, kA, 7, -1}));
  ASSERT_TRUE(retry);
  EXPECT_EQ(retry->kind, wire::RaceKind::Retry);
  EXPECT_EQ(retry->sequence, 7);
  EXPECT_EQ(retry->value, -1);
  // The arrow reaches into the message, so this checks that the flag reads back as false, not that
  // the read failed.
  EXPECT_FALSE(wire::ReadPresence(wire::FormatPresence({false, kA}))->here);
}

// The name becomes part of the test's name, so it has to be unique in its table and made of
// letters and digits. The text is a std::string because one case holds a NUL character.
struct BadText {
  const char* name;
  std::string text;
};
// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test
// names from what it prints.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class BadRaceTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadRaceTextTest, ReadsAsNothing) { EXPECT_FALSE(wire::ReadRace(GetParam().text)); }

// A good race text has four fields, kind|sender|sequence|value, as in "move|" + kA + "|1|3", and
// each case spoils one thing. The closing bar of TooManyFields adds an empty fifth field, and
// IdTooLong has 33 characters. Moves 0 and 54 lie just outside the range. HiddenNul gives its
// length, 6, because a plain literal would end at the NUL and lose the bar.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadRaceTextTest,
    ::testing::Values(
        BadText{"Empty", ""}, BadText{"TooFewFields", "move|" + kA + "|1"},
        BadText{"TooManyFields", "move|" + kA + "|1|3|"}, BadText{"UnknownKind", "jump|" + kA + "|1|3"},
        BadText{"UpperCaseKind", "MOVE|" + kA + "|1|3"}, BadText{"IdTooLong", "move|" + kA + "a|1|3"},
        BadText{"IdWithATopicLevel", "move|ali/ce|1|3"},
        BadText{"UpperCaseId", "move|" + std::string(32, 'A') + "|1|3"}, BadText{"SequenceZero", "move|" + kA + "|0|3"},
        BadText{"SequenceSigned", "move|" + kA + "|+1|3"}, BadText{"SequenceWithALeadingZero", "move|" + kA + "|01|3"},
        BadText{"MinusZero", "exit|" + kA + "|1|-0"}, BadText{"SequenceTooLong", "move|" + kA + "|1234567890|3"},
        BadText{"MoveZero", "move|" + kA + "|1|0"}, BadText{"MoveAbove53", "move|" + kA + "|1|54"},
        BadText{"MoveNotANumber", "move|" + kA + "|1|3x"}, BadText{"RetryRowBelowTen", "retry|" + kA + "|1|9"},
        BadText{"ItemWithAValue", "item|" + kA + "|1|1"}, BadText{"HiddenNul", std::string("exit\0|", 6) + kA + "|1|0"},
        BadText{"Oversized", "exit|" + kA + "|1|0" + std::string(300, '0')}),
    ::testing::PrintToStringParamName());

class BadMatchmakingTextTest : public ::testing::TestWithParam<BadText> {};

// Every text goes to all four readers, so a spoiled seek must not slip through as an offer, an
// accept or a decline either.
TEST_P(BadMatchmakingTextTest, ReadsAsNothing) {
  const std::string& text = GetParam().text;
  EXPECT_FALSE(wire::ReadSeek(text));
  EXPECT_FALSE(wire::ReadOffer(text));
  EXPECT_FALSE(wire::ReadAccept(text));
  EXPECT_FALSE(wire::ReadDecline(text));
}

// The bar in "Mi|la" makes six fields of a seek's five. A name of 17 characters is too long, and
// row 100 is refused where 99 reads back above. The version alone does not spoil a seek, as the
// next test shows, so the seeks here must fail by their name or country.
INSTANTIATE_TEST_SUITE_P(Texts, BadMatchmakingTextTest,
                         ::testing::Values(BadText{"NameWithABar", "seek|1|" + kA + "|Mi|la|de"},
                                           BadText{"NameTooLong", "seek|1|" + kA + "|" + std::string(17, 'x') + "|de"},
                                           BadText{"NameEmpty", "seek|1|" + kA + "||de"},
                                           BadText{"NameWithMarkup", "seek|1|" + kA + "|<b>Mila</b>|de"},
                                           BadText{"CountryThreeLetters", "seek|1|" + kA + "|Mila|deu"},
                                           BadText{"CountryUpperCase", "seek|1|" + kA + "|Mila|DE"},
                                           BadText{"OfferOfAnotherVersion", "offer|1|" + kA + "|Mila|de|" + kB + "|5"},
                                           BadText{"OfferRowOutOfRange", "offer|2|" + kA + "|Mila|de|" + kB + "|100"},
                                           BadText{"OfferWithoutMatch", "offer|2|" + kA + "|Mila|de||5"},
                                           BadText{"AcceptOfAnotherVersion", "accept|3|" + kA + "|" + kB},
                                           BadText{"DeclineWithoutMatch", "decline|2|" + kA + "|"}),
                         ::testing::PrintToStringParamName());

// The version is handed on instead of refused, so the caller can tell a player of another version
// from a broken text. The text ends in a bar, which leaves the country empty; that is allowed,
// while an empty name is not.
TEST(VersusWireTest, ASeekOfAnotherVersionReadsSoTheMismatchIsSeen) {
  const std::optional<wire::Seek> seek = wire::ReadSeek("seek|3|" + kA + "|Mila|");
  ASSERT_TRUE(seek);
  EXPECT_EQ(seek->version, 3);
  EXPECT_EQ(seek->player.country, "");
}

// Every topic a player publishes to ends in its name, and only a topic of
// exactly that shape names a publisher.
TEST(VersusWireTest, TopicsNameTheirPublisher) {
  EXPECT_EQ(wire::SeekSender(wire::SeekTopic("alice")), "alice");
  EXPECT_EQ(wire::InboxSender(wire::InboxTopic("bruno", "alice"), "bruno"), "alice");
  // The second argument is the inbox's owner. Bruno's inbox asked about as if it were alice's
  // names nobody.
  EXPECT_EQ(wire::InboxSender(wire::InboxTopic("bruno", "alice"), "alice"), "");
  EXPECT_EQ(wire::InboxSender(wire::InboxTopic("bruno", "alice") + "/x", "bruno"), "");
  // The slash splits the name into two topic levels, so the topic no longer has the shape of a
  // seek.
  EXPECT_EQ(wire::SeekSender(wire::SeekTopic("al/ice")), "");
  // A plus sign is MQTT's single-level wildcard and cannot stand for a publisher.
  EXPECT_EQ(wire::SeekSender(wire::SeekTopic("+")), "");
  EXPECT_EQ(wire::SeekSender("brindleton/1/seek/alice"), "");
  for (const std::string& topic : {wire::SeekTopic("alice"), wire::InboxTopic("bruno", "alice"),
                                   wire::PresenceTopic("alice"), wire::MatchTopic(kB, "alice")}) {
    // The slash is part of the check, so the name must be the whole last level: a topic ending in
    // "malice" would not pass.
    EXPECT_TRUE(topic.ends_with("/alice")) << topic;
  }
}

}  // namespace
}  // namespace game::testing
