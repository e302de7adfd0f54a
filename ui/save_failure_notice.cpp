#include "ui/save_failure_notice.h"

#include "ui/notice_panel.h"

namespace game {
namespace {
// Canvas units from the top edge: under the HUD and a tutorial's hint, above the cube.
constexpr float kPanelCentreY = -400.0f;
}  // namespace

void SaveFailureNotice::Awake() {
  if (engine().dataFolderWritable()) return;
  AddNoticePanel(engine(), gameObject(), "SaveFailureNotice", kPanelCentreY, words.title, words.detail);
}

}  // namespace game
