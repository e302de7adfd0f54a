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
  const std::string written = game::SimulationRecordText(record, text);
  const game::SimulationRecord back = game::ReadSimulationRecord(written);
  fuzz::Expect(back.hour == record.hour && back.min == record.min && back.sec == record.sec &&
                   back.tick == record.tick && back.moveCount == record.moveCount,
               "a written record reads back its numbers");
  fuzz::Expect(back.shuffle.value_or("") == record.shuffle.value_or(""), "a written record reads back its history");
  return 0;
}
