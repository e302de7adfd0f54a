/*
 * Keeps solve times in a table by size and mission, turns that table into text and back, and
 * computes averages from it. ClassicStatsFile loads the file on first use, and Record adds to the
 * table in memory before writing all of it out. Reading and recording share AddClassicSolve, so
 * the same limit on kept solves holds for both. Damaged input costs only the lines that fail, and
 * the file is overwritten only once it has been set aside.
 */
#include "stats/classic_stats.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {

constexpr std::string_view kLogArea = "stats";
constexpr std::string_view kHeaderWord = "classicStats";
constexpr std::size_t kAverageOfFive = 5;
constexpr std::size_t kAverageOfTwelve = 12;
constexpr int kFirstSize = 2;
// A solve longer than this (about 11.5 days) is not a time the clock gives.
constexpr std::int64_t kLongestSolve = 99999999;
// Parsing and Record share these upper limits, so a recorded solve is in range when it is read
// back.
constexpr int kLastDate = 99991231;
constexpr int kMostMoves = 99999999;
// A sign, the same in every language.
constexpr std::string_view kNoTime = "-";

// The next space-separated word of `line`, or nothing at its end.
std::string_view NextWord(std::string_view& line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  // The last word has no space after it; find then gives npos, which min turns into the rest of
  // the line.
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end);
  return word;
}

// The whole word must be the number: "12a" stops early and fails, an empty word from a short line
// fails, and so does a value too large for the type.
template <typename Number>
std::optional<Number> ReadNumber(std::string_view word, Number low, Number high) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
  return value;
}

struct ParsedLine {
  int size = 0;
  int mission = 0;
  ClassicSolve solve;
};

// NextWord shortens the line, so the fields must be read in file order, one statement each. A
// sixth word rejects the line. The size and mission ranges match the table, which lets
// ReadClassicStats index it without another check.
std::optional<ParsedLine> ParseSolveLine(std::string_view line) {
  const auto size = ReadNumber(NextWord(line), kFirstSize, kFirstSize + 6);
  const auto mission = ReadNumber(NextWord(line), 0, 7);
  const auto date = ReadNumber(NextWord(line), 0, kLastDate);
  const auto hundredths = ReadNumber<std::int64_t>(NextWord(line), 0, kLongestSolve);
  const auto moves = ReadNumber(NextWord(line), 0, kMostMoves);
  if (!size || !mission || !date || !hundredths || !moves || !NextWord(line).empty()) return std::nullopt;
  return ParsedLine{*size, *mission, ClassicSolve{*date, *hundredths, *moves}};
}

std::string LineName(std::size_t number) { return "line " + std::to_string(number); }

}  // namespace

ClassicStatsRead ReadClassicStats(std::string_view text) {
  ClassicStatsRead read;
  std::size_t number = 0;
  bool headerSeen = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Steps over the newline as well; the cap covers a last line that has none.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are skipped after counting, so reported numbers match the file.
    if (line.empty()) continue;
    if (!headerSeen) {
      headerSeen = true;
      // Works on a copy, so a first line that is no header can still be parsed whole as a solve.
      std::string_view words = line;
      if (NextWord(words) == kHeaderWord) {
        const bool known = ReadNumber(NextWord(words), kClassicStatsVersion, kClassicStatsVersion).has_value() &&
                           NextWord(words).empty();
        if (!known) read.problems.push_back(LineName(number) + ": a version this game does not know");
        continue;
      }
      // A file without its header may still be solves: they are read below.
      read.problems.push_back(LineName(number) + ": no header \"classicStats 1\" before it");
    }
    const std::optional<ParsedLine> parsed = ParseSolveLine(line);
    if (!parsed) {
      read.problems.push_back(LineName(number) + ": not a solve");
      continue;
    }
    // Going through AddClassicSolve trims a list that is longer than the kept count.
    AddClassicSolve(
        read.solves[static_cast<std::size_t>(parsed->size - kFirstSize)][static_cast<std::size_t>(parsed->mission)],
        parsed->solve);
  }
  return read;
}

// Writes each list in stored order, so reading the text back appends the solves oldest first
// again.
std::string ClassicStatsText(const ClassicSolveTable& solves) {
  std::string text = std::string(kHeaderWord) + " " + std::to_string(kClassicStatsVersion) + "\n";
  for (std::size_t size = 0; size < solves.size(); ++size) {
    for (std::size_t mission = 0; mission < solves[size].size(); ++mission) {
      for (const ClassicSolve& solve : solves[size][mission]) {
        text += std::to_string(size + kFirstSize) + " " + std::to_string(mission) + " " + std::to_string(solve.date) +
                " " + std::to_string(solve.hundredths) + " " + std::to_string(solve.moves) + "\n";
      }
    }
  }
  return text;
}

void AddClassicSolve(std::vector<ClassicSolve>& solves, const ClassicSolve& solve) {
  solves.push_back(solve);
  if (solves.size() <= kKeptClassicSolves) return;
  // The new solve is already in the list and may itself be the best. With 101 solves the first
  // goes, or the second if the first is the best. Equal times count the earliest as best.
  const auto best = std::min_element(solves.begin(), solves.end(), [](const ClassicSolve& a, const ClassicSolve& b) {
    return a.hundredths < b.hundredths;
  });
  solves.erase(best == solves.begin() ? solves.begin() + 1 : solves.begin());
}

std::optional<std::int64_t> TrimmedAverage(std::span<const ClassicSolve> window) {
  // With fewer than three solves nothing would remain once two are left out.
  if (window.size() < 3) return std::nullopt;
  std::int64_t sum = 0;
  std::int64_t lowest = window.front().hundredths;
  std::int64_t highest = lowest;
  for (const ClassicSolve& solve : window) {
    sum += solve.hundredths;
    lowest = std::min(lowest, solve.hundredths);
    highest = std::max(highest, solve.hundredths);
  }
  // Adding half the divisor rounds to nearest. For 900, 1000, 1102, 1200 and 1300 the sum is 5502;
  // less 900 and 1300 it is 3302, and (3302 + 1) / 3 gives 1101. Equal extremes lose one entry
  // each, not all.
  const auto counted = static_cast<std::int64_t>(window.size() - 2);
  return (sum - lowest - highest + counted / 2) / counted;
}

ClassicSummary Summarize(std::span<const ClassicSolve> solves) {
  ClassicSummary summary;
  summary.count = solves.size();
  for (const ClassicSolve& solve : solves) {
    if (!summary.best || solve.hundredths < *summary.best) summary.best = solve.hundredths;
  }
  // Slides a window from the oldest solve to the newest, so the last average assigned is the
  // current one. Seven solves give three windows of five, and the third is current. Both widths
  // exceed two, so TrimmedAverage has a value to dereference; with too few solves both results
  // stay empty.
  const auto averages = [&](std::size_t width, std::optional<std::int64_t>& current,
                            std::optional<std::int64_t>& best) {
    if (solves.size() < width) return;
    for (std::size_t start = 0; start + width <= solves.size(); ++start) {
      const std::optional<std::int64_t> average = TrimmedAverage(solves.subspan(start, width));
      if (!best || *average < *best) best = average;
      current = average;
    }
  };
  averages(kAverageOfFive, summary.currentAo5, summary.bestAo5);
  averages(kAverageOfTwelve, summary.currentAo12, summary.bestAo12);
  return summary;
}

std::string FormatSolveTime(std::optional<std::int64_t> hundredths) {
  if (!hundredths) return std::string(kNoTime);
  // Each unit is divided out and cut to its range: 372300 gives 1 hour, 62 % 60 = 2 minutes, 3723
  // % 60 = 3 seconds and 0 hundredths, so "1:02:03.00".
  const std::int64_t total = *hundredths;
  const std::int64_t hours = total / 360000;
  const std::int64_t minutes = total / 6000 % 60;
  const std::int64_t seconds = total / 100 % 60;
  const std::int64_t rest = total % 100;
  char text[32];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds), static_cast<long long>(rest));
  } else if (minutes > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds), static_cast<long long>(rest));
  } else {
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(seconds), static_cast<long long>(rest));
  }
  return text;
}

// --- The file ----------------------------------------------------------------------

std::span<const ClassicSolve> ClassicStatsFile::Solves(int cubeSize, int missionNum) {
  Load();
  const auto size = static_cast<std::size_t>(cubeSize - kFirstSize);
  const auto mission = static_cast<std::size_t>(missionNum);
  // A size below 2 or a negative mission becomes a huge unsigned number and fails this test too.
  // The span views the stored vector, so do not hold it across a Record for the same pair.
  if (size >= solves_.size() || mission >= solves_[0].size()) return {};
  return solves_[size][mission];
}

bool ClassicStatsFile::Record(int cubeSize, int missionNum, std::int64_t hundredths, int moves) {
  // The old solves must be in memory first, because the write below replaces the whole file.
  Load();
  const auto size = static_cast<std::size_t>(cubeSize - kFirstSize);
  const auto mission = static_cast<std::size_t>(missionNum);
  if (size >= solves_.size() || mission >= solves_[0].size()) {
    engine_.log().Warning(kLogArea, "no statistics for size " + std::to_string(cubeSize) + ", mission " +
                                        std::to_string(missionNum) + "; the solve is not kept");
    return false;
  }
  const platform::CalendarDate today = engine_.system().LocalDate();
  // Packs the day into one number: 7 March 2024 becomes 20240307.
  const int date = today.year * 10000 + today.month * 100 + today.day;
  AddClassicSolve(solves_[size][mission],
                  ClassicSolve{std::clamp(date, 0, kLastDate), std::clamp<std::int64_t>(hundredths, 0, kLongestSolve),
                               std::clamp(moves, 0, kMostMoves)});
  // The solve is already in the table, so Solves returns it for the rest of the run although
  // nothing is written.
  if (!writable_) {
    engine_.log().Warning(kLogArea, "the damaged statistics file is left as it was; this solve is not written");
    return false;
  }
  const std::filesystem::path path = engine_.paths().dataDir / kClassicStatsFileName;
  return platform::WriteFileOrWarn(path, ClassicStatsText(solves_), engine_.log(), kLogArea);
}

void ClassicStatsFile::Load() {
  if (loaded_) return;
  // Set before reading, so a failed read is not tried again on every call.
  loaded_ = true;
  const std::filesystem::path path = engine_.paths().dataDir / kClassicStatsFileName;
  const platform::FileRead file = platform::ReadFileChecked(path, platform::file_caps::kSmall);
  // No file is a normal first start: the table is empty and writing stays allowed.
  if (file.state == platform::FileState::kAbsent) return;
  ClassicStatsRead read;
  if (file.state == platform::FileState::kRead) read = ReadClassicStats(file.text);
  // One bad line is enough to treat the file as damaged. A file that could not be read at all
  // leaves the table empty.
  const bool whole = file.state == platform::FileState::kRead && read.problems.empty();
  if (whole) {
    solves_ = std::move(read.solves);
    return;
  }
  for (const std::string& problem : read.problems) {
    engine_.log().Warning(kLogArea, path.string() + " " + problem + "; the line is left out");
  }
  // The damaged file stays beside under a dated name; only then are the good records written over it.
  const std::optional<std::filesystem::path> kept = platform::SetAsideDamaged(path, engine_.log(), kLogArea);
  engine_.log().Warning(
      kLogArea, platform::DescribeFailedRead(path, file) + "; its good solves are kept" + platform::DescribeKept(kept));
  writable_ = kept.has_value();
  solves_ = std::move(read.solves);
}

}  // namespace game
