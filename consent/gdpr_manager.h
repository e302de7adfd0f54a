#pragma once
// Whether the player must give data-protection consent before the main menu:
// asked while "GDPR_CHECK_ON" is 1 and the device's network country is one of
// the listed European countries. The answer lives in the settings, flushed on
// every write. The singleton on the object "GdprManager", kept across scenes.

#include <array>
#include <string>

#include "platform/component.h"

namespace platform {
class Engine;
}

namespace game {

namespace gdpr_keys {
inline constexpr const char* kCountry = "GDPR_COUNTRY";
inline constexpr const char* kAgree = "GDPR_AGREE";
inline constexpr const char* kCheckOn = "GDPR_CHECK_ON";
}  // namespace gdpr_keys

class GdprManager : public platform::Component {
 public:
  static constexpr std::array<const char*, 31> eu_country{
      "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
      "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};
  // The information page's path on the consent server, and the page shipped
  // with the game that opens when no server is set.
  static constexpr const char* kDetailPath = "/GdprServer/aosdesc.html";
  static constexpr const char* kShippedDetailPage = "consent/aosdesc.html";

  // The manager on the object "GdprManager", created (and Init run) on first use.
  static GdprManager& Instance(platform::Engine& engine);

  bool Init();
  std::string gdpr_getDeviceCountry();
  void setCountry(const std::string& value);
  std::string getCountry() const;
  bool IsEuCountry() const;
  bool getGdprAgree() const;
  void setGdprAgree(bool val);
  bool getGdprCheckOn() const;
  void setGdprCheckOn(bool val);
  // Run once at the end of the intro: true when the consent popup is due.
  bool checkGdprOn();
  void setAgree();
  void setDisAgree();
  void setNoEu();
  // Opens the information page in the system browser.
  void goDetailView();

  bool isEu = false;
  bool isNoCountryCode = false;
  bool isGDPROptionBtnOn = false;
  bool isGdprPopOn = false;

 protected:
  void Awake() override;

 private:
  bool initialised_ = false;
};

}  // namespace game
