#pragma once
// The cross-promotion catalogue of the maker's other games: configured by the
// native layer (NativeMoreSet), fetched over HTTP with its pictures cached as
// files in the cache's picture folder, filtered by platform and country, and
// offered on its own screen when ready. The folder keeps only the pictures of
// the latest catalogue, at most cacheBytesCap of them; a picture above
// kMostPicturePixels, or a catalogue whose pictures add up past
// kMostPicturePixelsInAll (platform/picture_size.h), is never shown. The singleton on the object "MoreManager", kept
// across scenes. Fetches never block the frame loop: each answer arrives from
// the engine's HTTP poll, and at most kParallelDownloads pictures load at once.

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/http.h"
#include "platform/picture_size.h"
#include "promo/more_types.h"

namespace platform {
class Engine;
}

namespace game {

struct Catalogue;

class MoreManager : public platform::Component {
 public:
  static constexpr int kParallelDownloads = 4;

  static MoreManager& Instance(platform::Engine& engine);

  // "OS|FORMAT|COUNTRY|APP|ADDRESS|LAYOUT|PUSH"; anything else is refused with a log line.
  void NativeMoreSet(const std::string& data);
  void NativeInstallPackage(const std::string& package);
  void setPackagename(const std::string& p_strPackage);
  void connect_cdn(KWIB_OS p_nOs, KWIB_IMGTYPE p_nImgType, KWIB_SCREEN p_nScreen, const std::string& p_strInfo,
                   const std::string& p_strCountry, const std::string& p_strConnectUrl, bool p_bPushStart);
  // The first call after a catalogue request is the random one.
  bool isMoreViewOk();
  // Twelve entries in random order and the six pictures; only once ready.
  bool getIconlist(std::array<IconInfo, kShownGames>& icons, MoreEtcImgInfo& pictures);
  // A catalogue address has been set (its fetch may still fail).
  bool configured() const { return configured_; }
  // A picture's cache file, always inside the picture folder.
  std::filesystem::path CachePath(const std::string& fileName) const;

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

  // Limits of each transfer; tests set small ones.
  platform::HttpLimits catalogueLimits{std::size_t{4} << 20, 20.0, 3};
  platform::HttpLimits pictureLimits{std::size_t{4} << 20, 20.0, 3};
  std::uintmax_t cacheBytesCap = std::uintmax_t{32} << 20;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Download {
    std::string address;
    std::string fileName;
  };
  void CancelRequests();
  void OnCatalogue(const platform::HttpResponse& response);
  // The slot or entry's picture: the cache file when it is there, else a download.
  bool UseCacheOrDownload(std::string& file, const std::string& address, const std::string& fileName);
  void PumpDownloads();
  void OnPicture(const Download& download, const platform::HttpResponse& response);
  void ReadinessCheck();
  // Removes every file of the picture folder the catalogue does not name, and
  // counts the bytes of those it keeps.
  void PruneCache(const Catalogue& catalogue);
  // Nothing, or why a downloaded picture is not kept.
  std::optional<std::string> RefusalOf(const std::string& body) const;
  // The picture's size, or nothing (the file deleted) when it is no picture or too large.
  std::optional<platform::PictureSize> CheckPicture(std::string& file);

  std::vector<int> requests_;
  std::deque<Download> queue_;
  std::vector<std::string> queued_;  // addresses asked for this run
  int inFlight_ = 0;
  std::uintmax_t cacheBytes_ = 0;  // in the picture folder, of this catalogue's pictures
  bool configured_ = false;
};

}  // namespace game
