#pragma once
// Classic statistics, per cube size and mission in "classicStats.txt" in the
// data folder: the recent solves, and the records of all solves ever made (the
// count, the best time, the best averages of 5 and of 12, each average without
// the best and the worst of its window), which outlive the recent list.
//
// The file is text: a first line "classicStats 2" (the format's version), then
// per size and mission a line "records size mission count best ao5 ao12" ("-"
// for none yet) and one solve a line, "size mission date hundredths moves",
// oldest first; the date is the local day as yyyymmdd. A file of version 1 has
// solves only: its records are made from them, and it is written as version 2.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class Engine;
}

namespace game {

inline constexpr std::string_view kClassicStatsFileName = "classicStats.txt";
inline constexpr int kClassicStatsVersion = 2;
// Recent solves kept per size and mission.
inline constexpr std::size_t kKeptClassicSolves = 100;

struct ClassicSolve {
  int date = 0;                 // yyyymmdd
  std::int64_t hundredths = 0;  // the solve's time
  int moves = 0;

  bool operator==(const ClassicSolve&) const = default;
};

// What all the solves of a size and mission ever made reached.
struct ClassicRecords {
  std::size_t count = 0;
  std::optional<std::int64_t> best;
  std::optional<std::int64_t> bestAo5;
  std::optional<std::int64_t> bestAo12;

  bool operator==(const ClassicRecords&) const = default;
};

// Indexed by size - 2, then mission (play mode - 1).
template <typename Entry>
using ClassicTable = std::array<std::array<Entry, 8>, 7>;
using ClassicSolveTable = ClassicTable<std::vector<ClassicSolve>>;
using ClassicRecordTable = ClassicTable<ClassicRecords>;

struct ClassicStatsRead {
  ClassicSolveTable solves;
  ClassicRecordTable records;
  std::vector<std::string> problems;  // one per line that did not read, naming it
};

// Reads every good line; a missing or unknown header and each bad line are
// problems. Records never fall short of the solves read with them.
ClassicStatsRead ReadClassicStats(std::string_view text);
std::string ClassicStatsText(const ClassicSolveTable& solves, const ClassicRecordTable& records);
// Appends a solve and counts it into the records, dropping the oldest recent
// solve past the kept count: the records stay.
void AddClassicSolve(std::vector<ClassicSolve>& solves, ClassicRecords& records, const ClassicSolve& solve);
// The records of exactly these solves, as if they were all that was ever made.
ClassicRecords RecordsOf(std::span<const ClassicSolve> solves);

// The mean of a window without its best and its worst time, to the nearest hundredth.
std::optional<std::int64_t> TrimmedAverage(std::span<const ClassicSolve> window);

struct ClassicSummary {
  std::size_t count = 0;
  std::optional<std::int64_t> best;
  std::optional<std::int64_t> currentAo5;
  std::optional<std::int64_t> bestAo5;
  std::optional<std::int64_t> currentAo12;
  std::optional<std::int64_t> bestAo12;
};
// The records with the current averages of the recent solves.
ClassicSummary Summarize(std::span<const ClassicSolve> recent, const ClassicRecords& records);

// "1:05.30", "12.04", "1:02:03.00"; the dash for no time.
std::string FormatSolveTime(std::optional<std::int64_t> hundredths);

// The statistics file of a program run: read once, written whole on each
// solve. A file that does not read whole is kept beside under a dated name
// before the good records are written back; every bad line is logged.
class ClassicStatsFile {
 public:
  explicit ClassicStatsFile(platform::Engine& engine) : engine_(engine) {}
  // The recent solves of a size and mission, oldest first; none for a pair outside the table.
  std::span<const ClassicSolve> Solves(int cubeSize, int missionNum);
  // All its solves' records; empty for a pair outside the table.
  ClassicRecords Records(int cubeSize, int missionNum);
  // Records a solve of today and writes the file; false when it could not be written.
  bool Record(int cubeSize, int missionNum, std::int64_t hundredths, int moves);

 private:
  void Load();
  // The table's place of a size and mission, or nothing outside it.
  static std::optional<std::pair<std::size_t, std::size_t>> Place(int cubeSize, int missionNum);

  platform::Engine& engine_;
  ClassicSolveTable solves_;
  ClassicRecordTable records_;
  bool loaded_ = false;
  bool writable_ = true;  // false when a damaged file could not be kept beside: it is left alone
};

}  // namespace game
