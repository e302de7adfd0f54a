/*
 * Picks the next scene from the saved agreement, the consent flag and the first-use flag.
 * StartUpScene tests them in that order and ends in OnwardScene.
 */
#include "consent/start_up_routing.h"

#include "consent/gdpr_manager.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "platform/engine.h"

namespace game {
namespace {
constexpr int kKoreanLanguageCode = 1;
}  // namespace

int OnwardScene(platform::Engine& engine, const CrossPromotionCheck& crossPromotionDue) {
  // Returns before the check is called, so a first run does not use up its first call.
  if (hDataManager::getInstance(engine).isFirstUse()) return eSCENE_MAIN;
  if (!crossPromotionDue) {
    engine.log().Warning("routing", "no cross-promotion check wired; going to the main menu");
    return eSCENE_MAIN;
  }
  if (crossPromotionDue()) return eSCENE_MOREGAMES;
  return eSCENE_MAIN;
}

int StartUpScene(platform::Engine& engine, const CrossPromotionCheck& crossPromotionDue) {
  GdprManager& gdpr = GdprManager::Instance(engine);
  // Runs ahead of the agreement test because AgreeScene later reads isGdprPopOn without checking
  // again.
  gdpr.checkGdprOn();
  if (!ProgressOf(engine).bIsAgree && CurrentSession(engine).languageCode == kKoreanLanguageCode) return eSCENE_AGREE;
  if (gdpr.isGdprPopOn) return eSCENE_GDPR;
  return OnwardScene(engine, crossPromotionDue);
}

}  // namespace game
