#pragma once
// Classic statistics: every solved classic game, kept per cube size and
// mission in "classicStats.txt" in the data folder, and what the screens show
// of them: the best time, the current and best averages of 5 and of 12 (the
// best and the worst of each window left out) and the count.
//
// The file is text: a first line "classicStats 1" (the format's version), then
// one solve a line, "size mission date hundredths moves", oldest first; the
// date is the local day as yyyymmdd.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

namespace game {

inline constexpr std::string_view kClassicStatsFileName = "classicStats.txt";
inline constexpr int kClassicStatsVersion = 1;
// Solves kept per size and mission, with the best always among them.
inline constexpr std::size_t kKeptClassicSolves = 100;

struct ClassicSolve {
  int date = 0;                 // yyyymmdd
  std::int64_t hundredths = 0;  // the solve's time
  int moves = 0;

  bool operator==(const ClassicSolve&) const = default;
};

// Indexed by size - 2, then mission (play mode - 1).
using ClassicSolveTable = std::array<std::array<std::vector<ClassicSolve>, 8>, 7>;

struct ClassicStatsRead {
  ClassicSolveTable solves;
  std::vector<std::string> problems;  // one per line that did not read, naming it
};

// Reads every good line; a missing or unknown header and each bad line are problems.
ClassicStatsRead ReadClassicStats(std::string_view text);
std::string ClassicStatsText(const ClassicSolveTable& solves);
// Appends a solve, dropping the oldest one that is not the best past the kept count.
void AddClassicSolve(std::vector<ClassicSolve>& solves, const ClassicSolve& solve);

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
ClassicSummary Summarize(std::span<const ClassicSolve> solves);

// "1:05.30", "12.04", "1:02:03.00"; the dash for no time.
std::string FormatSolveTime(std::optional<std::int64_t> hundredths);

// The statistics file of a program run: read once, written whole on each
// solve. A file that does not read whole is kept beside under a dated name
// before the good records are written back; every bad line is logged.
class ClassicStatsFile {
 public:
  explicit ClassicStatsFile(platform::Engine& engine) : engine_(engine) {}
  // The solves of a size and mission, oldest first; none for a pair outside the table.
  std::span<const ClassicSolve> Solves(int cubeSize, int missionNum);
  // Records a solve of today and writes the file; false when it could not be written.
  bool Record(int cubeSize, int missionNum, std::int64_t hundredths, int moves);

 private:
  void Load();

  platform::Engine& engine_;
  ClassicSolveTable solves_;
  bool loaded_ = false;
  bool writable_ = true;  // false when a damaged file could not be kept beside: it is left alone
};

}  // namespace game
