/*
 * Fills two labels once from stored values: the session's version code and one group cut out of
 * the saved uuid.
 */
#include "menus/device_labels.h"

#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace game {

std::string FifthGroup(const std::string& uuid) {
  std::size_t from = 0;
  for (int group = 0; group < 4; ++group) {
    from = uuid.find('-', from);
    if (from == std::string::npos) return {};
    ++from;
  }
  // For "a-b-c-d-e", from is 8 here; with no further dash the count is huge and substr stops at
  // the end.
  return uuid.substr(from, uuid.find('-', from) - from);
}

void VersionLabel::Start() {
  if (text != nullptr) text->SetText("v " + CurrentSession(engine()).versionCode);
}

void UuidText::Start() {
  const std::string& uuid = ProgressOf(engine()).uuid;
  if (text != nullptr && uuid.size() > 1) text->SetText(FifthGroup(uuid));
}

}  // namespace game
