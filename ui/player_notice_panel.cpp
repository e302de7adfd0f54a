#include "ui/player_notice_panel.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "ui/notice_panel.h"

namespace game {
namespace {
// Canvas units from the top edge: between the HUD and the cube, or below the
// save-failure notice when that one is shown.
constexpr float kPanelCentreY = -400.0f;
constexpr float kBelowSaveFailureY = -510.0f;
}  // namespace

void PlayerNoticePanel::Update() {
  if (showing_ || engine().notices().empty()) return;
  const std::optional<platform::PlayerNotice> notice = engine().notices().Take();
  const platform::PlayerNoticeWords said = words ? words(*notice) : platform::PlayerNoticeWords{};
  if (said.title.empty()) {
    engine().log().Warning("notices", "notice " + std::to_string(notice->what) + " has no words; not shown");
    return;
  }
  showing_ = true;
  const float centreY = engine().dataFolderWritable() ? kPanelCentreY : kBelowSaveFailureY;
  StartRoutine(Show(AddNoticePanel(engine(), gameObject(), "PlayerNotice", centreY, said.title, said.detail)));
}

platform::Routine PlayerNoticePanel::Show(platform::GameObject* panel) {
  co_await platform::WaitRealSeconds{kShownSeconds};
  engine().Destroy(panel);
  showing_ = false;
}

}  // namespace game
