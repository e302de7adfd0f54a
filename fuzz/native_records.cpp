// The desktop layer's achievements and leaderboards, "nativeRecords.json":
// read, one record of each kind added and written back.

#include "fuzz/lib/fuzz_input.h"
#include "native/local_records.h"
#include "platform/files.h"
#include "platform/recording_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzz::ScratchFolder() / "nativeRecords.json";
  fuzz::Expect(platform::WriteFileAtomic(file, std::string(fuzz::Text(data, size))), "the scratch file is written");
  platform::RecordingLog log;
  game::LocalRecords records(file, log);
  for (int kind = 0; kind < 16; ++kind) records.achievement(kind);
  for (int board = 300; board < 320; ++board) records.best(board);
  records.RecordAchievement(0, 1);
  records.SubmitScore(301, 7);
  return 0;
}
