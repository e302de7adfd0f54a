/*
 * Keeps the recent solves and the lasting records of each cube size and mission, and stores them
 * as lines of text. ClassicStatsFile loads the file on first use, answers from memory, and
 * rewrites the whole file after each recorded solve. Reading goes on past bad lines and reports
 * them, then merges the records written in the file with those its solves prove. AddClassicSolve
 * is the one step that adds a solve, both when reading and when playing, so the two paths count
 * and average alike. A damaged file must be set aside before anything is written in its place.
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
constexpr std::string_view kRecordsWord = "records";
constexpr int kFirstVersion = 1;  // solves only
constexpr std::size_t kAverageOfFive = 5;
constexpr std::size_t kAverageOfTwelve = 12;
// The tables start at this size: index 0 is size 2, and a file's size 3 goes to index 1.
constexpr int kFirstSize = 2;
// A solve longer than this (about 11.5 days) is not a time the clock gives.
constexpr std::int64_t kLongestSolve = 99999999;
// Dates are numbers of the form year, month, day, so this is the largest with a four-digit year.
constexpr int kLastDate = 99991231;
constexpr int kMostMoves = 99999999;
constexpr std::int64_t kMostSolves = 999999999;
static_assert(kKeptClassicSolves >= kAverageOfTwelve, "the current averages come from the recent solves");
// A sign, the same in every language.
constexpr std::string_view kNoTime = "-";

// The next space-separated word of `line`, or nothing at its end.
std::string_view NextWord(std::string_view& line) {
  // Takes the word out of the caller's view. From "  12 5" it returns "12" and leaves " 5"; at the
  // end it keeps returning an empty word, which the parsers use to detect both missing and surplus
  // fields.
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end);
  return word;
}

// Accepts a word only when all of it is a number in the range, both ends included. An empty word,
// "12x", "+5" and a number too large for the type all give nothing.
template <typename Number>
std::optional<Number> ReadNumber(std::string_view word, Number low, Number high) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
  return value;
}

// Size and mission as written in the file; the size still needs kFirstSize taken off to become an
// index.
struct ParsedLine {
  int size = 0;
  int mission = 0;
  ClassicSolve solve;
};

std::optional<ParsedLine> ParseSolveLine(std::string_view line) {
  const auto size = ReadNumber(NextWord(line), kFirstSize, kFirstSize + 6);
  const auto mission = ReadNumber(NextWord(line), 0, 7);
  const auto date = ReadNumber(NextWord(line), 0, kLastDate);
  const auto hundredths = ReadNumber<std::int64_t>(NextWord(line), 0, kLongestSolve);
  const auto moves = ReadNumber(NextWord(line), 0, kMostMoves);
  if (!size || !mission || !date || !hundredths || !moves || !NextWord(line).empty()) return std::nullopt;
  return ParsedLine{*size, *mission, ClassicSolve{*date, *hundredths, *moves}};
}

struct ParsedRecords {
  int size = 0;
  int mission = 0;
  ClassicRecords records;
};

// A time or "-" for none; nothing when it is neither.
std::optional<std::optional<std::int64_t>> ReadRecordTime(std::string_view word) {
  // The outer optional tells whether the word was valid, the inner one whether it holds a time. So
  // "-" is a valid answer without a time, not a failure.
  if (word == kNoTime) return std::optional<std::int64_t>{};
  if (const auto time = ReadNumber<std::int64_t>(word, 0, kLongestSolve)) return std::optional<std::int64_t>{*time};
  return std::nullopt;
}

// `line` without its first word, "records".
std::optional<ParsedRecords> ParseRecordsLine(std::string_view line) {
  const auto size = ReadNumber(NextWord(line), kFirstSize, kFirstSize + 6);
  const auto mission = ReadNumber(NextWord(line), 0, 7);
  const auto count = ReadNumber<std::int64_t>(NextWord(line), 0, kMostSolves);
  const auto best = ReadRecordTime(NextWord(line));
  const auto ao5 = ReadRecordTime(NextWord(line));
  const auto ao12 = ReadRecordTime(NextWord(line));
  if (!size || !mission || !count || !best || !ao5 || !ao12 || !NextWord(line).empty()) return std::nullopt;
  // Records no solves could make: a best without a solve, an average without its
  // window's solves or better than the best single.
  const auto possible = [&](const std::optional<std::int64_t>& average, std::int64_t width) {
    // An average of five needs a count of at least 5, so a count of 4 with one is refused.
    // Dropping the lowest and highest cannot bring the average below the best single, so a best of
    // 1000 with an average of 900 is refused too.
    return !average || (*count >= width && *best && **best <= *average);
  };
  if ((*best && *count == 0) || !possible(*ao5, 5) || !possible(*ao12, 12)) return std::nullopt;
  return ParsedRecords{*size, *mission, ClassicRecords{static_cast<std::size_t>(*count), *best, *ao5, *ao12}};
}

// Writes the form that ReadRecordTime reads back, with "-" for no time.
std::string TimeWord(std::optional<std::int64_t> hundredths) {
  return hundredths ? std::to_string(*hundredths) : std::string(kNoTime);
}

// A missing time never replaces a present one, and any time replaces a missing one.
void KeepLower(std::optional<std::int64_t>& kept, std::optional<std::int64_t> other) {
  if (other && (!kept || *other < *kept)) kept = other;
}

// The better of two accounts of the same solves: a file's records and those its solves show.
ClassicRecords Merged(ClassicRecords kept, const ClassicRecords& other) {
  // The larger count, not the sum, because both accounts cover the same solves: 40 in the records
  // and 12 solves in the file make 40, not 52.
  kept.count = std::max(kept.count, other.count);
  KeepLower(kept.best, other.best);
  KeepLower(kept.bestAo5, other.bestAo5);
  KeepLower(kept.bestAo12, other.bestAo12);
  return kept;
}

// The average of the last `width` solves, once there are as many.
std::optional<std::int64_t> LastAverage(std::span<const ClassicSolve> solves, std::size_t width) {
  if (solves.size() < width) return std::nullopt;
  return TrimmedAverage(solves.last(width));
}

std::string LineName(std::size_t number) { return "line " + std::to_string(number); }

}  // namespace

// Returns all that could be read, with one problem for each line that could not. Callers must look
// at the problems to learn whether the text was whole.
ClassicStatsRead ReadClassicStats(std::string_view text) {
  ClassicStatsRead read;
  ClassicRecordTable shown;  // what the solves read show, to check the file's records against
  std::size_t number = 0;
  bool headerSeen = false;
  while (!text.empty()) {
    // The last line may lack its newline: find then gives npos, and the minimum turns that into
    // the rest of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Blank lines are counted too, so the numbers in the problems match the file's own lines.
    ++number;
    // Files with Windows line ends are read as well; the carriage return would otherwise cling to
    // the last field and spoil it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (!headerSeen) {
      headerSeen = true;
      std::string_view words = line;
      if (NextWord(words) == kHeaderWord) {
        const bool known =
            ReadNumber(NextWord(words), kFirstVersion, kClassicStatsVersion).has_value() && NextWord(words).empty();
        // An unknown version is reported, yet the lines after it are still tried, and those that
        // parse are kept.
        if (!known) read.problems.push_back(LineName(number) + ": a version this game does not know");
        continue;
      }
      // A file without its header may still be solves: they are read below.
      read.problems.push_back(LineName(number) + ": no header \"classicStats " + std::to_string(kClassicStatsVersion) +
                              "\" before it");
    }
    // Works on a copy, since NextWord consumes it and a solve line must reach its parser whole.
    std::string_view rest = line;
    if (NextWord(rest) == kRecordsWord) {
      const std::optional<ParsedRecords> records = ParseRecordsLine(rest);
      if (!records) {
        read.problems.push_back(LineName(number) + ": not a record line");
        continue;
      }
      ClassicRecords& kept = read.records[static_cast<std::size_t>(records->size - kFirstSize)]
                                         [static_cast<std::size_t>(records->mission)];
      // A second record line for the same pair is merged, so it cannot worsen the first.
      kept = Merged(kept, records->records);
      continue;
    }
    const std::optional<ParsedLine> parsed = ParseSolveLine(line);
    if (!parsed) {
      read.problems.push_back(LineName(number) + ": not a solve");
      continue;
    }
    const auto size = static_cast<std::size_t>(parsed->size - kFirstSize);
    const auto mission = static_cast<std::size_t>(parsed->mission);
    // The records rebuilt from solves go into their own table, so they are not counted on top of a
    // record line for the same pair.
    AddClassicSolve(read.solves[size][mission], shown[size][mission], parsed->solve);
  }
  // Waits until all lines are read, as the merge needs every solve of a pair. A file without
  // record lines gets its records entirely from this step.
  for (std::size_t size = 0; size < read.records.size(); ++size) {
    for (std::size_t mission = 0; mission < read.records[size].size(); ++mission) {
      read.records[size][mission] = Merged(read.records[size][mission], shown[size][mission]);
    }
  }
  return read;
}

// For each pair the record line comes first, then its solves in stored order. Four solves on size
// 3, mission 0 with a best of 1000 begin with "records 3 0 4 1000 - -". The order of the solves
// matters, because reading replays them to rebuild the averages.
std::string ClassicStatsText(const ClassicSolveTable& solves, const ClassicRecordTable& records) {
  std::string text = std::string(kHeaderWord) + " " + std::to_string(kClassicStatsVersion) + "\n";
  for (std::size_t size = 0; size < solves.size(); ++size) {
    for (std::size_t mission = 0; mission < solves[size].size(); ++mission) {
      const std::string pair = std::to_string(size + kFirstSize) + " " + std::to_string(mission);
      const ClassicRecords& kept = records[size][mission];
      if (kept.count > 0) {
        text += std::string(kRecordsWord) + " " + pair + " " + std::to_string(kept.count) + " " + TimeWord(kept.best) +
                " " + TimeWord(kept.bestAo5) + " " + TimeWord(kept.bestAo12) + "\n";
      }
      for (const ClassicSolve& solve : solves[size][mission]) {
        text += pair + " " + std::to_string(solve.date) + " " + std::to_string(solve.hundredths) + " " +
                std::to_string(solve.moves) + "\n";
      }
    }
  }
  return text;
}

void AddClassicSolve(std::vector<ClassicSolve>& solves, ClassicRecords& records, const ClassicSolve& solve) {
  // The solve must be in the list before the averages are taken, as their windows end with it.
  solves.push_back(solve);
  // The averages ending with this solve need at most the last 12, which are always kept.
  ++records.count;
  KeepLower(records.best, solve.hundredths);
  KeepLower(records.bestAo5, LastAverage(solves, kAverageOfFive));
  KeepLower(records.bestAo12, LastAverage(solves, kAverageOfTwelve));
  // Trimming drops the oldest solve from the list only; the count and the bests go on covering it.
  if (solves.size() > kKeptClassicSolves) solves.erase(solves.begin());
}

// Replays the solves, which must come oldest first, through the same step that records new ones.
ClassicRecords RecordsOf(std::span<const ClassicSolve> solves) {
  ClassicRecords records;
  std::vector<ClassicSolve> recent;
  for (const ClassicSolve& solve : solves) AddClassicSolve(recent, records, solve);
  return records;
}

// Leaves out one lowest and one highest time and rounds the mean of the rest to the nearest
// hundredth. For 1000, 1100, 1200, 1302 and 2000 the sum is 6602, less 3000 is 3602, and with 1
// added for rounding, 3603 / 3 gives 1201. Of several equal extremes only one is left out.
std::optional<std::int64_t> TrimmedAverage(std::span<const ClassicSolve> window) {
  // With fewer than three times nothing would remain to divide by.
  if (window.size() < 3) return std::nullopt;
  std::int64_t sum = 0;
  std::int64_t lowest = window.front().hundredths;
  std::int64_t highest = lowest;
  for (const ClassicSolve& solve : window) {
    sum += solve.hundredths;
    lowest = std::min(lowest, solve.hundredths);
    highest = std::max(highest, solve.hundredths);
  }
  const auto counted = static_cast<std::int64_t>(window.size() - 2);
  return (sum - lowest - highest + counted / 2) / counted;
}

// The bests come from the records, which reach back beyond the kept solves; the current averages
// come from the end of the recent list and are empty until it is long enough.
ClassicSummary Summarize(std::span<const ClassicSolve> recent, const ClassicRecords& records) {
  ClassicSummary summary;
  summary.count = records.count;
  summary.best = records.best;
  summary.bestAo5 = records.bestAo5;
  summary.bestAo12 = records.bestAo12;
  summary.currentAo5 = LastAverage(recent, kAverageOfFive);
  summary.currentAo12 = LastAverage(recent, kAverageOfTwelve);
  return summary;
}

// Leading units appear only when needed: 4523 gives "45.23", 12345 gives "1:23.45" and 366001
// gives "1:01:00.01". An hour is 360000 hundredths and a minute 6000.
std::string FormatSolveTime(std::optional<std::int64_t> hundredths) {
  if (!hundredths) return std::string(kNoTime);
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

std::optional<std::pair<std::size_t, std::size_t>> ClassicStatsFile::Place(int cubeSize, int missionNum) {
  // A size below 2 or a negative mission turns into a huge unsigned number, so the upper bound
  // check below refuses it too.
  const auto size = static_cast<std::size_t>(cubeSize - kFirstSize);
  const auto mission = static_cast<std::size_t>(missionNum);
  if (size >= ClassicSolveTable{}.size() || mission >= ClassicSolveTable{}[0].size()) return std::nullopt;
  return std::pair{size, mission};
}

// The span looks into the stored list, which a later Record for the same pair may move or shorten,
// so it should not be held across one. An unknown pair gives an empty span.
std::span<const ClassicSolve> ClassicStatsFile::Solves(int cubeSize, int missionNum) {
  Load();
  const auto place = Place(cubeSize, missionNum);
  if (!place) return {};
  return solves_[place->first][place->second];
}

ClassicRecords ClassicStatsFile::Records(int cubeSize, int missionNum) {
  Load();
  const auto place = Place(cubeSize, missionNum);
  if (!place) return {};
  return records_[place->first][place->second];
}

// True means the solve was also written. On a damaged file that could not be set aside, or a
// failed write, the solve still counts in memory for this run.
bool ClassicStatsFile::Record(int cubeSize, int missionNum, std::int64_t hundredths, int moves) {
  Load();
  const auto place = Place(cubeSize, missionNum);
  if (!place) {
    engine_.log().Warning(kLogArea, "no statistics for size " + std::to_string(cubeSize) + ", mission " +
                                        std::to_string(missionNum) + "; the solve is not kept");
    return false;
  }
  const platform::CalendarDate today = engine_.system().LocalDate();
  // Year 2000, month 3, day 7 becomes 20000307.
  const int date = today.year * 10000 + today.month * 100 + today.day;
  // The clamps match the ranges ParseSolveLine accepts; a value outside them would be written now
  // and refused as a bad line at the next load.
  AddClassicSolve(solves_[place->first][place->second], records_[place->first][place->second],
                  ClassicSolve{std::clamp(date, 0, kLastDate), std::clamp<std::int64_t>(hundredths, 0, kLongestSolve),
                               std::clamp(moves, 0, kMostMoves)});
  if (!writable_) {
    engine_.log().Warning(kLogArea, "the damaged statistics file is left as it was; this solve is not written");
    return false;
  }
  const std::filesystem::path path = engine_.paths().dataDir / kClassicStatsFileName;
  return platform::WriteFileOrWarn(path, ClassicStatsText(solves_, records_), engine_.log(), kLogArea);
}

void ClassicStatsFile::Load() {
  if (loaded_) return;
  // Set before reading, so a failed read is not repeated and cannot later replace solves added
  // since.
  loaded_ = true;
  const std::filesystem::path path = engine_.paths().dataDir / kClassicStatsFileName;
  const platform::FileRead file = platform::ReadFileChecked(path, platform::file_caps::kSmall);
  if (file.state == platform::FileState::kAbsent) return;
  // Stays empty when the file exists but could not be read, so the tables then start empty.
  ClassicStatsRead read;
  if (file.state == platform::FileState::kRead) read = ReadClassicStats(file.text);
  const bool whole = file.state == platform::FileState::kRead && read.problems.empty();
  if (whole) {
    solves_ = std::move(read.solves);
    records_ = read.records;
    return;
  }
  for (const std::string& problem : read.problems) {
    engine_.log().Warning(kLogArea, path.string() + " " + problem + "; the line is left out");
  }
  // The damaged file stays beside under a dated name; only then are the good records written over it.
  const std::optional<std::filesystem::path> kept = platform::SetAsideDamaged(path, engine_.log(), kLogArea);
  engine_.log().Warning(
      kLogArea, platform::DescribeFailedRead(path, file) + "; its good solves are kept" + platform::DescribeKept(kept));
  // If the damaged file could not be set aside, writing stays off and Record leaves the original
  // untouched.
  writable_ = kept.has_value();
  solves_ = std::move(read.solves);
  records_ = read.records;
}

}  // namespace game
