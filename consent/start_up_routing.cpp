#include "consent/start_up_routing.h"

#include "consent/gdpr_manager.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "promo/more_manager.h"

namespace game {
namespace {
constexpr int kKoreanLanguageCode = 1;
}  // namespace

int OnwardScene(platform::Engine& engine) {
  if (hDataManager::getInstance(engine).isFirstUse()) return eSCENE_MAIN;
  if (MoreManager::Instance(engine).isMoreViewOk()) return eSCENE_MOREGAMES;
  return eSCENE_MAIN;
}

int StartUpScene(platform::Engine& engine) {
  GdprManager& gdpr = GdprManager::Instance(engine);
  gdpr.checkGdprOn();
  if (!ProgressOf(engine).bIsAgree && CurrentSession(engine).languageCode == kKoreanLanguageCode) return eSCENE_AGREE;
  if (gdpr.isGdprPopOn) return eSCENE_GDPR;
  return OnwardScene(engine);
}

}  // namespace game
