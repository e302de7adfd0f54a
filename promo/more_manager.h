#pragma once
// The cross-promotion catalogue of the maker's other games: configured by the
// native layer (NativeMoreSet), fetched over HTTP with its pictures cached in
// the data folder, filtered by platform and country, and offered on its own
// screen when ready. The singleton on the object "MoreManager", kept across
// scenes; fetches never block the frame loop.

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class Engine;
}

namespace game {

enum KWIB_OS { _aos = 0, _ios = 1 };
enum KWIB_EXIST { _none_exist = 0, _exist = 1 };
enum KWIB_IMGTYPE { _webp = 0, _png = 1 };
enum KWIB_SCREEN { _row = 0, _col = 1 };

struct IconInfo {
  KWIB_EXIST nExist = _none_exist;
  std::string strImgfile;
  std::string strPackage;
};

struct etcInfo {
  KWIB_EXIST nExist = _none_exist;
  std::string strfile;
};

struct MoreEtcImgInfo {
  std::string strBackgroundfile, strGotitfile, strBtnbackfile, strMorebtnfile, strStartbtnfile, strXbtnfile;
};

inline constexpr int kShownGames = 12;
inline constexpr int kDecorations = 6;

class MoreManager : public platform::Component {
 public:
  static MoreManager& Instance(platform::Engine& engine);

  void NativeInstallPackage(const std::string& package);
  void setPackagename(const std::string& p_strPackage);
  // The first call after a catalogue request is the random one.
  bool isMoreViewOk();

  KWIB_OS m_cOs = _aos;
  KWIB_SCREEN m_cScreen = _col;
  int m_nViewRate = 10;
  bool m_bDownloadDone = false;
  bool m_bFirstIconCall = true;
  bool m_bPushStart = false;
  int m_nDownloadIconCnt = 0;
  int m_nDownloadEtcCnt = 0;
  std::string m_strImgFormat;
  std::string m_strInfo;
  std::string m_strCountry;
  std::vector<IconInfo> m_IconinfoVector;
  std::vector<std::string> m_strInstallList;
  std::array<etcInfo, kDecorations> g_etcInfo{};

 protected:
  void Awake() override;
};

}  // namespace game
