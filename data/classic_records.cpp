/*
 * Turns a SimulationRecord into its XML text and back, and names its file. Writing and reading
 * share one list of element names, so a written record reads back by the same keys.
 * ReadSimulationRecord fills gaps with defaults, while ReadWholeSimulationRecord tests the
 * document first and then takes the same path through RecordFrom.
 */
#include "data/classic_records.h"

#include <array>
#include <cstdio>
#include <vector>

#include "data/h_data_manager.h"
#include "data/text_values.h"
#include "data/xml_document.h"

namespace game {
namespace {

// The order must match Numbers and the indexes in RecordFrom, which pair names and values by
// position.
constexpr std::array<const char*, 5> kNumberElements{"hour", "min", "sec", "tick", "moveCount"};
constexpr const char* kShuffleElement = "shuffle";

std::array<int, 5> Numbers(const SimulationRecord& record) {
  return {record.hour, record.min, record.sec, record.tick, record.moveCount};
}

SimulationRecord RecordFrom(const DataElements& file) {
  std::array<int, 5> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string* value = file.Find(kNumberElements[i]);
    numbers[i] = (value != nullptr ? ParseInt(*value) : std::nullopt).value_or(0);
  }
  // The move count comes last because shuffle stands before it in the struct.
  SimulationRecord record{numbers[0], numbers[1], numbers[2], numbers[3], std::nullopt, numbers[4]};
  if (const std::string* shuffle = file.Find(kShuffleElement)) record.shuffle = *shuffle;
  return record;
}

}  // namespace

std::optional<std::string> SimulationRecordFileName(int cubeSize, int missionNum) {
  if (cubeSize < 2 || cubeSize > 8 || missionNum < 0 || missionNum > 7) return std::nullopt;
  return std::to_string(cubeSize) + "simuldata" + std::to_string(missionNum) + ".xml";
}

std::string SimulationRecordText(const SimulationRecord& record, std::string_view existing) {
  const std::array<int, 5> numbers = Numbers(record);
  std::vector<DataElement> known;
  for (std::size_t i = 0; i < numbers.size(); ++i) known.push_back({kNumberElements[i], std::to_string(numbers[i])});
  // An absent shuffle is written as empty text, which ReadWholeSimulationRecord turns down.
  known.push_back({kShuffleElement, record.shuffle.value_or("")});
  return WriteDataDocument(known, ReadDataElements(existing));
}

SimulationRecord ReadSimulationRecord(std::string_view text) { return RecordFrom(ReadDataElements(text)); }

std::optional<SimulationRecord> ReadWholeSimulationRecord(std::string_view text) {
  const DataElements file = ReadDataElements(text);
  if (!file.whole) return std::nullopt;
  for (const char* name : kNumberElements) {
    const std::string* value = file.Find(name);
    if (value == nullptr || !ParseInt(*value)) return std::nullopt;
  }
  const std::string* shuffle = file.Find(kShuffleElement);
  if (shuffle == nullptr || platform::Trim(*shuffle).empty()) return std::nullopt;
  return RecordFrom(file);
}

std::string FormatBestTime(int hour, int min, int sec, int tick) {
  // The hundredths are not looked at, so an empty slot shows zeros whatever its tick holds.
  if (hour == kEmptyBestHour && min == 0 && sec == 0) return "00:00:00.00";
  char text[64];
  // Two digits are a minimum: 100 hours prints as "100:00:00.00".
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hour, min, sec, tick);
  return text;
}

}  // namespace game
