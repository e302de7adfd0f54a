#include "consent/start_up_routing.h"

#include "consent/gdpr_manager.h"
#include "data/h_data_manager.h"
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
  const hDataManager& store = hDataManager::getInstance(engine);
  if (!store.bIsAgree && store.iLanguageCode == kKoreanLanguageCode) return eSCENE_AGREE;
  if (gdpr.isGdprPopOn) return eSCENE_GDPR;
  return OnwardScene(engine);
}

}  // namespace game
