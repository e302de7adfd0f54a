/*
 * Gathers the overlay's lines and marks and keeps them until the next collection. Collect resets
 * two counts, runs the providers of the page shown through a DebugWriter, and lets CutToRoom trim
 * the lines to the display's room. The counts, not the vectors' sizes, say which entries are
 * current, so old strings keep their capacity for reuse. A registration holds an id and a pointer
 * back to DebugInfo; when it goes, its provider goes too and the page hint is rewritten.
 */
#include "platform/debug_info.h"

#include <algorithm>
#include <utility>

#include "platform/decimal_text.h"

namespace platform {

// --- DebugWriter ------------------------------------------------------------------

DebugLine& DebugWriter::NextLine() {
  // Entries from lineCount on are left over from earlier frames and are used again. The reference
  // returned may dangle after the next call, which can grow the vector.
  if (buffers_.lineCount == buffers_.lines.size()) buffers_.lines.emplace_back();
  return buffers_.lines[buffers_.lineCount++];
}

void DebugWriter::Line(std::string_view key, std::string_view value) {
  DebugLine& line = NextLine();
  line.key.assign(key);
  line.value.assign(value);
  // A reused entry may have been a heading before.
  line.heading = false;
}

void DebugWriter::Line(std::string_view key, double value, int decimals) {
  // A value too long for this room, such as 1e100, is written as "?".
  char digits[64];
  Line(key, FixedText(digits, value, decimals));
}

void DebugWriter::AddMark(DebugMark::Shape shape, const Rect& area, std::string_view label) {
  if (buffers_.markCount == buffers_.marks.size()) buffers_.marks.emplace_back();
  DebugMark& mark = buffers_.marks[buffers_.markCount++];
  mark.shape = shape;
  mark.area = area;
  mark.label.assign(label);
}

void DebugWriter::HorizontalLine(float y, std::string_view label) {
  AddMark(DebugMark::Shape::HorizontalLine, Rect{Vec2{0.0f, y}, Vec2{0.0f, y}}, label);
}

void DebugWriter::Box(const Rect& area, std::string_view label) { AddMark(DebugMark::Shape::Box, area, label); }

void DebugWriter::Point(Vec2 at, std::string_view label) { AddMark(DebugMark::Shape::Point, Rect{at, at}, label); }

// --- DebugRegistration -------------------------------------------------------------

DebugRegistration::DebugRegistration(DebugRegistration&& other) noexcept
    : info_(std::exchange(other.info_, nullptr)), id_(other.id_) {}

DebugRegistration& DebugRegistration::operator=(DebugRegistration&& other) noexcept {
  if (this != &other) {
    // The provider held until now is removed first; once id_ is overwritten nothing could remove
    // it.
    if (info_ != nullptr) info_->Unregister(id_);
    info_ = std::exchange(other.info_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

DebugRegistration::~DebugRegistration() {
  if (info_ != nullptr) info_->Unregister(id_);
}

// --- DebugInfo --------------------------------------------------------------------------

namespace {

constexpr std::string_view kStatePage = "state";
// The heading, the "above" and "more" lines and one line of the page.
constexpr std::size_t kLeastRoom = 4;
constexpr std::string_view kPageKeyName = "F4";
static_assert(DebugInfo::kPageKey == Key::F4 && DebugInfo::kScrollUpKey == Key::PageUp &&
                  DebugInfo::kScrollDownKey == Key::PageDown,
              "the hint and the window's lines name the keys");

void AppendNumber(std::string& text, std::size_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

}  // namespace

DebugRegistration DebugInfo::Register(std::string name, DebugProvider provider) {
  // Providers and pages draw ids from one counter, so Unregister can search both lists with the
  // same id.
  const int id = nextId_++;
  providers_.push_back(Entry{id, std::move(name), std::move(provider)});
  return {this, id};
}

DebugRegistration DebugInfo::AddPage(std::string name, DebugProvider provider) {
  const int id = nextId_++;
  pages_.push_back(Entry{id, std::move(name), std::move(provider)});
  WriteHint();
  return {this, id};
}

void DebugInfo::Unregister(int id) {
  const auto matches = [id](const Entry& entry) { return entry.id == id; };
  std::erase_if(providers_, matches);
  std::erase_if(pages_, matches);
  // If page 2 was shown and only pages 0 and 1 remain, page 1 is shown. SetPage also rewrites the
  // hint, whose page count may have changed.
  SetPage(std::min(page_, pageCount() - 1));
}

void DebugInfo::SetPage(int page) {
  const int shown = std::clamp(page, 0, pageCount() - 1);
  if (shown != page_) scrolled_ = 0;
  page_ = shown;
  WriteHint();
}

// With room for 20 lines one step is 17, and without a limit it is 0. Only the lower bound is kept
// here; CutToRoom applies the upper one, since it knows the page's length.
void DebugInfo::Scroll(int screens) {
  // A roomful less the heading, the "above" and "more" lines and one line of the last window.
  const std::size_t step = lineRoom_ == kNoLimit ? 0 : std::max<std::size_t>(lineRoom_, kLeastRoom) - 3;
  const auto moved = static_cast<long long>(scrolled_) + static_cast<long long>(screens) * static_cast<long long>(step);
  scrolled_ = static_cast<std::size_t>(std::max(moved, 0LL));
}

// Written when the pages change, not each frame: "F4 page 1/2: state".
void DebugInfo::WriteHint() {
  pageHint_.assign(kPageKeyName);
  pageHint_.append(" page ");
  AppendNumber(pageHint_, static_cast<std::size_t>(page_) + 1);
  pageHint_.push_back('/');
  AppendNumber(pageHint_, static_cast<std::size_t>(pageCount()));
  pageHint_.append(": ");
  // The state page has no entry in pages_, so page n is found at n - 1.
  pageHint_.append(page_ == 0 ? kStatePage : std::string_view(pages_[static_cast<std::size_t>(page_) - 1].name));
}

void DebugInfo::SetShown(bool shown) {
  shown_ = shown;
  if (!shown) {
    buffers_.lineCount = 0;
    buffers_.markCount = 0;
  }
}

void DebugInfo::Collect() {
  buffers_.lineCount = 0;
  buffers_.markCount = 0;
  DebugWriter writer(buffers_);
  const auto write = [&writer](const Entry& entry) {
    // The heading is filled in before the provider runs, because the provider's own lines may move
    // the buffer and leave this reference dangling.
    DebugLine& heading = writer.NextLine();
    heading.key.assign(entry.name);
    heading.value.clear();
    heading.heading = true;
    entry.provider(writer);
  };
  if (page_ == 0) {
    for (const Entry& entry : providers_) write(entry);
  } else {
    write(pages_[static_cast<std::size_t>(page_) - 1]);
  }
  CutToRoom();
}

// The page's first heading stays; under it, a window of the other lines
// (its "body") moves into place, swapped so no text is copied.
void DebugInfo::CutToRoom() {
  std::vector<DebugLine>& lines = buffers_.lines;
  const std::size_t count = buffers_.lineCount;
  // At least four lines are kept even when the display asks for fewer, so the subtractions below
  // cannot wrap.
  const std::size_t room = std::max(lineRoom_, kLeastRoom);
  if (count <= room) {
    scrolled_ = 0;
    return;
  }
  const std::size_t body = count - 1;
  // The last window is a full one: room less the heading and the "above" line.
  scrolled_ = std::min(scrolled_, body > room - 2 ? body - (room - 2) : 0);
  // Example: 30 lines, room for 10, scrolled by 5. The body is 29 lines, the heading and "5 above"
  // take two places, 8 slots are left for 24 remaining lines, so 7 are shown and the last slot
  // reads "+17 more". The furthest scroll is 21, where the last 8 lines fill the slots.
  const bool above = scrolled_ > 0;
  const std::size_t first = 1 + (above ? 1 : 0);
  const std::size_t slots = room - first;  // for the window and its "more" line
  const std::size_t rest = body - scrolled_;
  const std::size_t shown = rest <= slots ? rest : slots - 1;
  // A target never lies after its source, so going upwards each source still holds its own line
  // when its turn comes.
  for (std::size_t i = 0; i < shown; ++i) std::swap(lines[first + i], lines[1 + scrolled_ + i]);
  const auto note = [](DebugLine& line, std::string_view before, std::size_t number, std::string_view after) {
    line.key.assign(before);
    AppendNumber(line.key, number);
    line.key.append(after);
    line.value.clear();
    line.heading = false;
  };
  if (above) note(lines[1], "", scrolled_, " above, PageUp");
  buffers_.lineCount = first + shown;
  if (shown < rest) note(lines[buffers_.lineCount++], "+", rest - shown, " more, PageDown");
}

// Searches what the last Collect kept, so a key on another page or cut from the window is not
// found. The view points into the buffers and holds only until they are written again.
std::optional<std::string_view> DebugInfo::Value(std::string_view provider, std::string_view key) const {
  bool inProvider = false;
  for (const DebugLine& line : lines()) {
    if (line.heading) {
      inProvider = line.key == provider;
    } else if (inProvider && line.key == key) {
      return line.value;
    }
  }
  return std::nullopt;
}

}  // namespace platform
