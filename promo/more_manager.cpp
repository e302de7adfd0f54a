#include "promo/more_manager.h"

#include "bridge/native_protocol.h"
#include "platform/engine.h"

namespace game {

MoreManager& MoreManager::Instance(platform::Engine& engine) {
  return engine.FindOrCreateSingleton<MoreManager>(native_objects::kCrossPromotion);
}

void MoreManager::Awake() {
  RegisterMessage(native_methods::kNativeInstallPackage,
                  [this](const std::string& text) { NativeInstallPackage(text); });
}

void MoreManager::NativeInstallPackage(const std::string& package) {
  if (!package.empty()) setPackagename(package);
}

void MoreManager::setPackagename(const std::string& p_strPackage) { m_strInstallList.push_back(p_strPackage); }

bool MoreManager::isMoreViewOk() {
  if (!m_bFirstIconCall) return m_bDownloadDone;
  m_bFirstIconCall = false;
  return !m_bPushStart && m_bDownloadDone && m_nViewRate >= engine().random().Range(1, 101);
}

}  // namespace game
