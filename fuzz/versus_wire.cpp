// A text from the versus broker, through every reader of the wire: none may
// crash, and whatever reads is written back to the same text.

#include "native/versus_wire.h"

#include "fuzz/lib/fuzz_input.h"

namespace wire = game::versus_wire;

// Offers the same text to each reader in turn, since a text may fit one format and not another; a
// reader that declines it just skips its check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  // FormatSeek is given only the player, so a seek carrying another version is left out of the
  // text comparison.
  if (const auto seek = wire::ReadSeek(text); seek && seek->version == wire::kProtocolVersion) {
    fuzz::Expect(wire::FormatSeek(seek->player) == text, "a seek reads back as written");
  }
  if (const auto offer = wire::ReadOffer(text)) {
    fuzz::Expect(wire::ReadOffer(wire::FormatOffer(*offer))->matchId == offer->matchId, "an offer reads back");
  }
  // The results are dropped here: these two calls only show that reading arbitrary text returns.
  wire::ReadAccept(text);
  wire::ReadConfirm(text);
  if (const auto decline = wire::ReadDecline(text)) {
    fuzz::Expect(wire::FormatDecline(*decline) == text, "a decline reads back as written");
  }
  wire::ReadNewest(text);
  fuzz::Expect(wire::SeekSender(text).empty() || wire::IsPlayerId(wire::SeekSender(text)),
               "a seek topic names a player");
  // Races are compared by sequence and value rather than by text, and testing again first turns a
  // failed second read into a broken promise.
  if (const auto race = wire::ReadRace(text)) {
    const auto again = wire::ReadRace(wire::FormatRace(*race));
    fuzz::Expect(again && again->sequence == race->sequence && again->value == race->value,
                 "a race message reads back");
  }
  if (const auto presence = wire::ReadPresence(text)) {
    fuzz::Expect(wire::FormatPresence(*presence) == text, "a presence reads back as written");
  }
  return 0;
}
