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
  // The writer may leave out what no parser reads, but what it wrote once reads back as written.
  const std::string once = game::SimulationRecordText(record, text);
  const game::SimulationRecord written = game::ReadSimulationRecord(once);
  const game::SimulationRecord again = game::ReadSimulationRecord(game::SimulationRecordText(written, once));
  fuzz::Expect(written.hour == again.hour && written.min == again.min && written.sec == again.sec &&
                   written.tick == again.tick && written.moveCount == again.moveCount,
               "a written record reads back its numbers");
  fuzz::Expect(written.shuffle == again.shuffle, "a written record reads back its history");
  return 0;
}
