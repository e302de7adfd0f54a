// A classic record "<size>simuldata<mission>.xml": read, written back over
// the same text, and its history parsed as the resume does.

#include "core/shuffle_string.h"
#include "data/classic_records.h"
#include "fuzz/lib/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const game::SimulationRecord record = game::ReadSimulationRecord(text);
  if (record.shuffle) game::ParseShuffleString(*record.shuffle, game::ShufflePieces::NonEmpty);
  game::FormatBestTime(record.hour, record.min, record.sec, record.tick);
  // Whether it reads back as it was is not checked yet: mixed content (a
  // comment or instruction inside a value) reads back otherwise, see fuzz/crashes/.
  game::ReadSimulationRecord(game::SimulationRecordText(record, text));
  return 0;
}
