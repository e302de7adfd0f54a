/*
 * Decides what a button does from the services of the current session. AddServiceButton asks
 * HasService once, then either wires the action, hides the button, or dims it and has a tap show
 * the words from AbsentServiceText. The answer is not asked for again on a later tap.
 */
#include "ui/service_button.h"

#include <vector>

#include "bridge/player_notice.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"

namespace game {

bool HasService(platform::Engine& engine, NativeService service) { return CurrentSession(engine).Has(service); }

TextKey AbsentServiceText(NativeService service) {
  switch (service) {
    case NativeService::Store: return TextKey::PurchasesUnavailable;
    case NativeService::Adverts: return TextKey::AdvertsUnavailable;
    case NativeService::Rewards: return TextKey::ServiceNoGifts;
    case NativeService::Rating: return TextKey::ServiceNoRating;
    case NativeService::Sharing: return TextKey::ServiceNoSharing;
    case NativeService::SignIn: return TextKey::AccountOnThisComputer;
    // These share the general words after the switch; without a default label, compilers can warn
    // about a new service that has no case.
    case NativeService::Achievements:
    case NativeService::Leaderboards:
    case NativeService::Video:
    case NativeService::Social:
    case NativeService::MakerGames: break;
  }
  return TextKey::LinkUnavailable;
}

bool AddServiceButton(platform::GameObject* button, NativeService service, WhenAbsent absent,
                      std::function<void()> action) {
  platform::Engine& engine = button->engine();
  auto* tap = button->GetComponent<platform::Button>();
  if (HasService(engine, service)) {
    if (tap != nullptr && action) tap->AddOnClick(std::move(action));
    return true;
  }
  if (absent == WhenAbsent::Hide) {
    button->SetActive(false);
    return false;
  }
  if (tap == nullptr) return false;
  // Its picture and its words look disabled; the tap stays, to say why.
  tap->normalTint = tap->disabledTint;
  std::vector<platform::Label*> words;
  button->GetComponentsInChildren(words);
  // Multiplying keeps a label's own transparency in the result: an alpha of 0.8 under a disabled
  // tint of 0.5 becomes 0.4.
  for (platform::Label* label : words) label->color.a *= tap->disabledTint.a;
  // The lambda outlives this call: the service is copied, while the engine is held by reference
  // and must outlive the button.
  tap->AddOnClick([&engine, service] {
    SoundManager::Play(engine, sounds::kClick);
    ShowNotice(engine, AbsentServiceText(service));
  });
  return false;
}

}  // namespace game
