/*
 * Decides whether consent is due and keeps the answer. Init stores the device's country and
 * derives the flags from the settings, checkGdprOn then raises isGdprPopOn for a listed country or
 * settles the matter for others, and the agree and disagree calls write the answer back. The
 * agreement and the check flag are separate settings, so "no" and "not asked yet" can be told
 * apart.
 */
#include "consent/gdpr_manager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine.h"
#include "platform/url.h"

namespace game {
namespace {

constexpr const char* kObjectName = "GdprManager";

bool SameLetterIgnoringCase(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

}  // namespace

GdprManager& GdprManager::Instance(platform::Engine& engine) {
  auto& manager = engine.FindOrCreateSingleton<GdprManager>(kObjectName);
  // The object may exist without having been set up, so Init depends on this flag and not on
  // whether the object was just created.
  if (!manager.initialised_) manager.Init();
  return manager;
}

void GdprManager::Awake() {
  // A second manager made while one is registered gives way to the first.
  if (platform::GameObject* first = engine().FindIncludingInactive(kObjectName);
      first != nullptr && first != gameObject() && first->GetComponent<GdprManager>() != nullptr) {
    engine().Destroy(gameObject());
  }
}

bool GdprManager::Init() {
  initialised_ = true;
  isEu = isNoCountryCode = isGDPROptionBtnOn = isGdprPopOn = false;
  // The country goes through the settings: it must be stored before IsEuCountry and getCountry
  // read it back below.
  setCountry(gdpr_getDeviceCountry());
  isGDPROptionBtnOn = getGdprAgree();
  isEu = IsEuCountry();
  const std::string country = getCountry();
  // A missing country can arrive as the word "null" as well as an empty text.
  isNoCountryCode = country == "null" || country.empty();
  isGdprPopOn = false;
  return true;
}

std::string GdprManager::gdpr_getDeviceCountry() { return engine().native().GetNetworkCountryIso(); }

void GdprManager::setCountry(const std::string& value) { engine().settings().SetString(gdpr_keys::kCountry, value); }

std::string GdprManager::getCountry() const { return engine().settings().GetString(gdpr_keys::kCountry); }

bool GdprManager::IsEuCountry() const {
  const std::string country = getCountry();
  // Guards the two index reads below. Only the first two letters count, in either case, so "de"
  // matches "DE".
  if (country.size() < 2) return false;
  return std::any_of(eu_country.begin(), eu_country.end(), [&country](const char* code) {
    return SameLetterIgnoringCase(country[0], code[0]) && SameLetterIgnoringCase(country[1], code[1]);
  });
}

bool GdprManager::getGdprAgree() const { return engine().settings().GetInt(gdpr_keys::kAgree, 0) == 1; }

void GdprManager::setGdprAgree(bool val) { engine().settings().SetInt(gdpr_keys::kAgree, val ? 1 : 0); }

// Defaults to 1, so a device with nothing stored is asked.
bool GdprManager::getGdprCheckOn() const { return engine().settings().GetInt(gdpr_keys::kCheckOn, 1) == 1; }

void GdprManager::setGdprCheckOn(bool val) { engine().settings().SetInt(gdpr_keys::kCheckOn, val ? 1 : 0); }

bool GdprManager::checkGdprOn() {
  if (!getGdprCheckOn()) return false;
  if (!isNoCountryCode && IsEuCountry()) {
    isGDPROptionBtnOn = true;
    isGdprPopOn = true;
    return true;
  }
  // Also turns the check off for good: later calls return at the first line, even if the country
  // has changed, until setDisAgree turns it on again.
  setNoEu();
  return false;
}

void GdprManager::setAgree() {
  setGdprAgree(true);
  setGdprCheckOn(false);
  isGDPROptionBtnOn = true;
}

void GdprManager::setDisAgree() {
  setGdprAgree(false);
  // Keeps the question open, so the next checkGdprOn tests the country again, whereas setAgree and
  // setNoEu close it.
  setGdprCheckOn(true);
  isGDPROptionBtnOn = false;
}

void GdprManager::setNoEu() {
  setGdprAgree(false);
  setGdprCheckOn(false);
  isGDPROptionBtnOn = false;
}

void GdprManager::goDetailView() {
  const std::string server = engine().native().ConsentServer();
  // No server opens the page shipped with the game; a server is used only if it is a web address,
  // and anything else is logged and opens nothing.
  if (server.empty()) {
    engine().system().OpenUrl(platform::FileUrl(engine().paths().assetDir / kShippedDetailPage));
  } else if (platform::IsWebAddress(server)) {
    engine().system().OpenUrl(server + kDetailPath);
  } else {
    engine().log().Warning("consent", "the consent server is no http or https address: " + server);
  }
}

}  // namespace game
