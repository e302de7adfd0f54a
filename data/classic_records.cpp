#include "data/classic_records.h"

#include <array>
#include <cstdio>

#include "data/h_data_manager.h"
#include "data/text_values.h"
#include "data/xml_document.h"

namespace game {
namespace {

constexpr std::array<const char*, 5> kNumberElements{"hour", "min", "sec", "tick", "moveCount"};
constexpr const char* kShuffleElement = "shuffle";

std::array<int, 5> Numbers(const SimulationRecord& record) {
  return {record.hour, record.min, record.sec, record.tick, record.moveCount};
}

}  // namespace

std::optional<std::string> SimulationRecordFileName(int cubeSize, int missionNum) {
  if (cubeSize < 2 || cubeSize > 8 || missionNum < 0 || missionNum > 7) return std::nullopt;
  return std::to_string(cubeSize) + "simuldata" + std::to_string(missionNum) + ".xml";
}

std::string SimulationRecordText(const SimulationRecord& record, std::string_view existing) {
  pugi::xml_document document;
  pugi::xml_node data = ParseDataDocument(existing, document);
  if (!data) data = BuildDataDocument(document);
  const std::array<int, 5> numbers = Numbers(record);
  for (std::size_t i = 0; i < numbers.size(); ++i) SetChildText(data, kNumberElements[i], std::to_string(numbers[i]));
  SetChildText(data, kShuffleElement, record.shuffle.value_or(""));
  return DocumentText(document);
}

SimulationRecord ReadSimulationRecord(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_node data = ParseDataDocument(text, document);
  std::array<int, 5> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const char* value = ChildText(data, kNumberElements[i]);
    numbers[i] = (value != nullptr ? ParseInt(value) : std::nullopt).value_or(0);
  }
  SimulationRecord record{numbers[0], numbers[1], numbers[2], numbers[3], std::nullopt, numbers[4]};
  if (const char* shuffle = ChildText(data, kShuffleElement)) record.shuffle = shuffle;
  return record;
}

std::string FormatBestTime(int hour, int min, int sec, int tick) {
  if (hour == kEmptyBestHour && min == 0 && sec == 0) return "00:00:00.00";
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hour, min, sec, tick);
  return text;
}

}  // namespace game
