#pragma once
// Classic records: one small XML file per cube size and mission holding an
// unfinished classic game (time, moves counted, full move history).

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct SimulationRecord {
  int hour = 0;
  int min = 0;
  int sec = 0;
  int tick = 0;
  std::optional<std::string> shuffle;  // absent when there is no record
  int moveCount = 0;
};

// "<size>simuldata<mission>.xml" for sizes 2..8 and missions 0..7, else nothing.
std::optional<std::string> SimulationRecordFileName(int cubeSize, int missionNum);

// The record file's text: its six elements in order; the unknown elements
// of an existing file are kept once each.
std::string SimulationRecordText(const SimulationRecord& record, std::string_view existing = {});
// Numbers that are missing or do not read are 0; a missing "shuffle" is absent.
SimulationRecord ReadSimulationRecord(std::string_view text);
// The record only when the file is whole: every number reads and the move
// history is there; anything else is a damaged record.
std::optional<SimulationRecord> ReadWholeSimulationRecord(std::string_view text);

// The best-time label of the classic selection: "hh:mm:ss.tt", each at least
// two digits; a slot without a time shows "00:00:00.00".
std::string FormatBestTime(int hour, int min, int sec, int tick);

}  // namespace game
