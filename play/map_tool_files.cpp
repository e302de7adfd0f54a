/*
 * Converts cube layouts to and from comma-separated text and decides the order of the map tool's
 * cases. A saved cube is a record line, then one placement line per child, then one layer line per
 * cubie, and the reader relies on that order. The readers return nothing at the first bad field,
 * so a caller never gets half a layout. The functions keep no state between calls.
 */
#include "play/map_tool_files.h"

#include "data/text_values.h"
#include "platform/decimal_text.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace game {
namespace {

constexpr int kCasesPerLength = 10;
constexpr int kLongestShuffle = 55;
constexpr int kLargestCube = 8;

// The shortest text that reads back as the same float.
std::string RealText(float value) {
  char text[32];
  return std::string(platform::ShortestText(text, value));
}

std::optional<float> ParseReal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return platform::ParseFloat(text);
}

// Parts smaller than this count as zero, so rounding noise can't decide the sign.
constexpr float kClearPart = 1e-4f;

// q and -q turn a cubie alike (four quarter turns give -1): the key takes the
// sign whose first clearly non-zero part, w, x, y, z in turn, is positive.
platform::Quat CanonicalSign(platform::Quat rotation) {
  for (const float part : {rotation.w, rotation.x, rotation.y, rotation.z}) {
    // With w = 0 and x = -0.7 the rotation is negated, giving the same text as its twin with x =
    // 0.7.
    if (std::abs(part) > kClearPart) return part < 0.0f ? -rotation : rotation;
  }
  return rotation;
}

// Cutting toward zero hides small float noise: at scale 100, both 0.004 and -0.004 become 0.
int Truncated(float value, float scale) { return static_cast<int>(std::trunc(value * scale)); }

// Position as real text, rotation x, y, z, w scaled and truncated.
void AppendPlacement(std::string& text, const CubiePlacement& child, float rotationScale) {
  for (int axis = 0; axis < 3; ++axis) text += RealText(child.position[axis]) + ",";
  // The text puts w last, while the quaternion constructor in Placement takes it first; the two
  // orders must be kept in step.
  for (const float part : {child.rotation.x, child.rotation.y, child.rotation.z, child.rotation.w}) {
    text += std::to_string(Truncated(part, rotationScale)) + ",";
  }
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  for (std::string_view& line : lines) {
    // Files with Windows line ends leave a carriage return on each line, which would otherwise
    // stick to the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return lines;
}

// The first `count` reals of a line, or nothing.
std::optional<std::vector<float>> Reals(std::string_view line, std::size_t count) {
  const std::vector<std::string_view> fields = Split(line, ',');
  // Extra fields are allowed, which lets a line end with the comma that AppendPlacement writes.
  if (fields.size() < count) return std::nullopt;
  std::vector<float> values;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<float> value = ParseReal(fields[i]);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::optional<CubiePlacement> Placement(std::string_view line, float rotationScale) {
  const std::optional<std::vector<float>> v = Reals(line, 7);
  if (!v) return std::nullopt;
  const platform::Quat raw{(*v)[6] * rotationScale, (*v)[3] * rotationScale, (*v)[4] * rotationScale,
                           (*v)[5] * rotationScale};
  // Dividing by the length makes the scale irrelevant. A part of 0.7071 is saved as 707 and read
  // as 7.07; if two parts are like that the length is about 10, and the division gives 0.707
  // again.
  const float length = glm::length(raw);
  // Four zeros describe no rotation and can't be normalized, so the line is rejected.
  if (length <= 0.0f) return std::nullopt;
  return CubiePlacement{{(*v)[0], (*v)[1], (*v)[2]}, raw / length};
}

}  // namespace

std::filesystem::path MapToolFolder(const platform::Settings& settings, const platform::Paths& paths) {
  const std::string chosen = settings.GetString("MapToolFolder");
  return (chosen.empty() ? paths.dataDir : std::filesystem::path(chosen)) / "CubeSaveFile";
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos;
}

std::string SavedCubeText(const std::string& record, std::span<const CubiePlacement> children,
                          std::span<const LayerNumbers> layers) {
  std::string text = record + "\n";
  for (const CubiePlacement& child : children) {
    AppendPlacement(text, child, 1000.0f);
    text += "\n";
  }
  for (const LayerNumbers& numbers : layers) {
    for (const int number : numbers) text += std::to_string(number) + ",";
    text += "\n";
  }
  return text;
}

std::optional<SavedCube> ReadSavedCube(std::string_view text, int cubieCount) {
  const std::vector<std::string_view> lines = Lines(text);
  const auto count = static_cast<std::size_t>(cubieCount);
  // For 27 cubies this asks for at least 55 lines. Lines beyond that, such as the empty one after
  // the final newline, are ignored.
  if (lines.size() < 1 + 2 * count) return std::nullopt;
  SavedCube cube;
  cube.record = std::string(lines[0]);
  const std::vector<std::string_view> head = Split(lines[0], ',');
  // Seven numbers are parsed but eight pieces are required; the eighth is where the record's
  // shuffle text begins.
  if (head.size() < 8) return std::nullopt;
  for (std::size_t field = 0; field < 7; ++field) {
    const std::optional<int> value = ParseInt(head[field]);
    if (!value) return std::nullopt;
    cube.recordFields.push_back(*value);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<CubiePlacement> child = Placement(lines[1 + i], 0.01f);
    if (!child) return std::nullopt;
    cube.children.push_back(*child);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Layer lines follow the placements: with 27 cubies the first one is at index 28.
    const std::vector<std::string_view> fields = Split(lines[1 + count + i], ',');
    if (fields.size() < 3) return std::nullopt;
    LayerNumbers numbers{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const std::optional<int> value = ParseInt(fields[axis]);
      if (!value) return std::nullopt;
      numbers[axis] = *value;
    }
    cube.layers.push_back(numbers);
  }
  return cube;
}

std::optional<std::vector<CubiePlacement>> ReadHomeLayout(std::string_view text, int cubieCount) {
  const std::vector<std::string_view> lines = Lines(text);
  const auto count = static_cast<std::size_t>(cubieCount);
  if (lines.size() < 1 + count) return std::nullopt;
  std::vector<CubiePlacement> children;
  for (std::size_t i = 0; i < count; ++i) {
    // The first line is skipped unread, and the rotations are taken as they are, without the saved
    // cube's scaling.
    const std::optional<CubiePlacement> child = Placement(lines[1 + i], 1.0f);
    if (!child) return std::nullopt;
    children.push_back(*child);
  }
  return children;
}

std::string CaseListEntry(int saveNumber, int cubeSize, int shuffleTimes, int makeCaseCount,
                          const std::string& shuffle) {
  // The newline comes first, so an entry starts on its own line even when the list doesn't end
  // with one.
  return "\n" + std::to_string(saveNumber) + "," + std::to_string(cubeSize) + "," + std::to_string(shuffleTimes) + "," +
         std::to_string(makeCaseCount) + "," + shuffle;
}

std::string LayoutKey(std::span<const CubiePlacement> children) {
  std::string key;
  for (const CubiePlacement& child : children) {
    // Positions enter as exact text and rotations with two decimals, in child order, so two keys
    // match only if each child matches its counterpart.
    AppendPlacement(key, CubiePlacement{child.position, CanonicalSign(child.rotation)}, 100.0f);
  }
  return key;
}

MapToolAdvance AdvanceMapTool(MapToolStep& step) {
  // Counts like an odometer: cases first, then length, then size. From size 3, length 20, case 10
  // it goes to length 21, case 1; from size 3, length 55, case 10 to size 4, length 1, case 1. At
  // size 8, length 55, case 10 the step is left unchanged.
  if (step.makeCaseCount < kCasesPerLength) {
    ++step.makeCaseCount;
    return MapToolAdvance::kNextCase;
  }
  if (step.shuffleTimes < kLongestShuffle) {
    step.makeCaseCount = 1;
    ++step.shuffleTimes;
    return MapToolAdvance::kNextLength;
  }
  if (step.cubeMaxSize < kLargestCube) {
    step.makeCaseCount = 1;
    step.shuffleTimes = 1;
    ++step.cubeMaxSize;
    return MapToolAdvance::kNextSize;
  }
  return MapToolAdvance::kComplete;
}

}  // namespace game
