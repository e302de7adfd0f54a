/*
 * Takes a catalogue configuration from the native layer, fetches the catalogue and gathers its
 * pictures as local files until the set can be shown. Control runs from NativeMoreSet through
 * connect_cdn to OnCatalogue, which finds each picture in the cache or queues it; PumpDownloads
 * and OnPicture then work off the queue. Two counters of local pictures tell when ReadinessCheck
 * is worth calling, and that check alone sets m_bDownloadDone, without which isMoreViewOk and
 * getIconlist give nothing. A new configuration resets this state but keeps the list of installed
 * packages.
 */
#include "promo/more_manager.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <set>
#include <system_error>

#include "bridge/native_protocol.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/picture_folder.h"
#include "platform/picture_size.h"
#include "platform/url.h"
#include "promo/catalogue_reader.h"

namespace game {
namespace {

constexpr const char* kArea = "promo";
constexpr std::size_t kFields = 7;

std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t bar = text.find('|', from);
    // Without a further bar the length is npos - from, which substr cuts to the rest of the text.
    // Empty fields are kept: "a||b" gives "a", "" and "b".
    fields.push_back(text.substr(from, bar - from));
    if (bar == std::string::npos) return fields;
    from = bar + 1;
  }
}

std::string SizeText(const platform::PictureSize& size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

bool ReadInteger(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "12x" stops before the x and is refused, as is a value
  // outside the range of int.
  return error == std::errc() && at == end && !text.empty();
}

}  // namespace

MoreManager& MoreManager::Instance(platform::Engine& engine) {
  return engine.FindOrCreateSingleton<MoreManager>(native_objects::kCrossPromotion);
}

void MoreManager::Awake() {
  RegisterMessage(native_methods::kNativeMoreSet, [this](const std::string& text) { NativeMoreSet(text); });
  RegisterMessage(native_methods::kNativeInstallPackage,
                  [this](const std::string& text) { NativeInstallPackage(text); });
}

void MoreManager::OnDestroy() { CancelRequests(); }

void MoreManager::CancelRequests() {
  // The callbacks capture this, so open requests must not outlive the object. Ids are not removed
  // when an answer arrives, so the list also holds finished requests.
  for (const int id : requests_) engine().http().Cancel(id);
  requests_.clear();
  queue_.clear();
  queued_.clear();
  inFlight_ = 0;
}

void MoreManager::NativeMoreSet(const std::string& data) {
  const std::vector<std::string> f = SplitFields(data);
  int layout = 0;
  // The size is tested first so that a shorter text is never indexed; if it fails, the condition
  // below stops before it reaches f[3].
  const bool os = f.size() == kFields && (f[0] == "AOS_PACKAGE" || f[0] == "iOS_APPID");
  const bool format = f.size() == kFields && (f[1] == "webp" || f[1] == "png");
  if (!os || !format || f[3].empty() || f[4].empty() || !ReadInteger(f[5], layout)) {
    engine().log().Warning(kArea, "refused the catalogue configuration \"" + data + "\"");
    return;
  }
  // The app, f[3], is passed before the country, f[2]. Layout 0 selects rows and any other integer
  // columns; only "1" turns push on.
  connect_cdn(f[0] == "AOS_PACKAGE" ? _aos : _ios, f[1] == "png" ? _png : _webp, layout == 0 ? _row : _col, f[3], f[2],
              f[4], f[6] == "1");
}

void MoreManager::NativeInstallPackage(const std::string& package) {
  if (!package.empty()) setPackagename(package);
}

void MoreManager::setPackagename(const std::string& p_strPackage) { m_strInstallList.push_back(p_strPackage); }

void MoreManager::connect_cdn(KWIB_OS p_nOs, KWIB_IMGTYPE p_nImgType, KWIB_SCREEN p_nScreen,
                              const std::string& p_strInfo, const std::string& p_strCountry,
                              const std::string& p_strConnectUrl, bool p_bPushStart) {
  // Comes before the reset, so that answers for the previous catalogue do not change the counters
  // and lists of the new one.
  CancelRequests();
  m_bDownloadDone = false;
  m_bFirstIconCall = true;
  m_nViewRate = 10;
  m_nDownloadIconCnt = m_nDownloadEtcCnt = 0;
  m_IconinfoVector.clear();
  g_etcInfo.fill({});
  m_cOs = p_nOs;
  m_cScreen = p_nScreen;
  m_strInfo = p_strInfo;
  m_strCountry = p_strCountry == "none" ? "" : p_strCountry;
  m_bPushStart = p_bPushStart;
  m_strImgFormat = p_nImgType == _png ? ".png" : ".webp";
  // The old catalogue is already dropped here, so a refused address leaves nothing to offer.
  if (!platform::IsWebAddress(p_strConnectUrl)) {
    engine().log().Warning(kArea, "the catalogue address is no http or https address: " + p_strConnectUrl);
    return;
  }
  configured_ = true;
  requests_.push_back(engine().http().Get(p_strConnectUrl, catalogueLimits,
                                          [this](const platform::HttpResponse& response) { OnCatalogue(response); }));
}

std::filesystem::path MoreManager::CachePath(const std::string& fileName) const {
  return platform::PictureFolder(engine().paths()) / fileName;
}

void MoreManager::OnCatalogue(const platform::HttpResponse& response) {
  if (!response.ok) {
    engine().log().Warning(kArea, "the catalogue did not load (" + response.error + ")");
    return;
  }
  const CatalogueRequest request{m_cOs, m_cScreen, m_strInfo, m_strCountry, m_strImgFormat};
  const std::optional<Catalogue> catalogue = ReadCatalogue(response.body, request, engine().log());
  if (!catalogue) return;
  // Runs before the cache lookups and the downloads, because it also sets cacheBytes_ to what is
  // kept, and OnPicture adds to that.
  PruneCache(*catalogue);
  m_nViewRate = catalogue->viewRate;
  for (std::size_t slot = 0; slot < g_etcInfo.size(); ++slot) {
    const CataloguePicture& picture = catalogue->decorations[slot];
    if (UseCacheOrDownload(g_etcInfo[slot].strfile, picture.address, picture.fileName)) {
      g_etcInfo[slot].nExist = _exist;
      ++m_nDownloadEtcCnt;
    }
  }
  for (const CatalogueEntry& entry : catalogue->entries) {
    IconInfo icon;
    icon.strPackage = entry.package;
    if (UseCacheOrDownload(icon.strImgfile, entry.icon.address, entry.icon.fileName)) {
      icon.nExist = _exist;
      ++m_nDownloadIconCnt;
    }
    m_IconinfoVector.push_back(icon);
  }
  PumpDownloads();
  // With every picture already cached no download will end and trigger the check, so it is made
  // here as well.
  if (m_nDownloadIconCnt == static_cast<int>(m_IconinfoVector.size()) && m_nDownloadIconCnt >= kShownGames) {
    ReadinessCheck();
  }
}

void MoreManager::PruneCache(const Catalogue& catalogue) {
  std::set<std::string> named;
  for (const CataloguePicture& picture : catalogue.decorations) named.insert(picture.fileName);
  for (const CatalogueEntry& entry : catalogue.entries) named.insert(entry.icon.fileName);
  const std::filesystem::path folder = platform::PictureFolder(engine().paths());
  cacheBytes_ = 0;
  int removed = 0;
  std::error_code error;
  // The error_code forms do not throw: a folder that can't be opened ends the loop at once and
  // leaves cacheBytes_ at 0.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    // A failed removal, such as that of a folder with content, is passed over and not counted.
    // Symbolic links are not followed, so they add no bytes.
    if (named.count(it->path().filename().string()) == 0) {
      removed += std::filesystem::remove(it->path(), ignored) ? 1 : 0;
    } else if (it->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
      cacheBytes_ += it->file_size(ignored);
    }
  }
  if (removed > 0) {
    engine().log().Info(kArea, "removed " + std::to_string(removed) + " cached pictures the catalogue no longer names");
  }
}

std::optional<std::string> MoreManager::RefusalOf(const std::string& body) const {
  const std::optional<platform::PictureSize> size = platform::ReadPictureSize(body);
  if (!size) return "it is no picture";
  if (size->pixels() > platform::kMostPicturePixels) return "it is too large (" + SizeText(*size) + ")";
  // Filling the cap exactly is allowed: with 32 MiB (33554432 bytes) and 33000000 in use, a body
  // of 554432 bytes is kept and one of 554433 is refused.
  if (cacheBytes_ + body.size() > cacheBytesCap) return "the picture cache is full";
  return std::nullopt;
}

bool MoreManager::UseCacheOrDownload(std::string& file, const std::string& address, const std::string& fileName) {
  const std::filesystem::path path = CachePath(fileName);
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular) {
    file = path.string();
    return true;
  }
  // Until the picture arrives, the field holds its address, which is how OnPicture finds the slots
  // and entries waiting for it. An address used twice is queued once, and its one answer serves
  // both.
  file = address;
  if (std::find(queued_.begin(), queued_.end(), address) == queued_.end()) {
    queued_.push_back(address);
    queue_.push_back({address, fileName});
  }
  return false;
}

void MoreManager::PumpDownloads() {
  // With 18 pictures to load, 4 start and 14 wait; each answer frees one place and calls this
  // again.
  while (inFlight_ < kParallelDownloads && !queue_.empty()) {
    Download download = queue_.front();
    queue_.pop_front();
    ++inFlight_;
    requests_.push_back(engine().http().Get(
        download.address, pictureLimits,
        [this, download](const platform::HttpResponse& response) { OnPicture(download, response); }));
  }
}

void MoreManager::OnPicture(const Download& download, const platform::HttpResponse& response) {
  // Done ahead of every return below, so a failed or refused picture also frees its place and the
  // queue keeps moving.
  --inFlight_;
  PumpDownloads();
  if (!response.ok || response.body.empty()) {
    engine().log().Warning(kArea, "the picture " + download.fileName + " did not load (" +
                                      (response.ok ? std::string("empty") : response.error) + ")");
    return;
  }
  if (const std::optional<std::string> refusal = RefusalOf(response.body)) {
    engine().log().Warning(kArea, "the picture " + download.fileName + " is not kept: " + *refusal);
    return;
  }
  const std::filesystem::path path = CachePath(download.fileName);
  if (!platform::WriteFileOrWarn(path, response.body, engine().log(), kArea)) return;
  // Counted only after the write succeeded, so that RefusalOf measures the next picture against
  // what was really stored.
  cacheBytes_ += response.body.size();
  for (etcInfo& slot : g_etcInfo) {
    if (slot.nExist == _none_exist && slot.strfile == download.address) {
      slot = {_exist, path.string()};
      ++m_nDownloadEtcCnt;
    }
  }
  for (IconInfo& icon : m_IconinfoVector) {
    if (icon.nExist == _none_exist && icon.strImgfile == download.address) {
      icon.nExist = _exist;
      icon.strImgfile = path.string();
      ++m_nDownloadIconCnt;
    }
  }
  const bool iconsDone =
      m_nDownloadIconCnt == static_cast<int>(m_IconinfoVector.size()) && m_nDownloadIconCnt >= kShownGames;
  // Icons and decorations can finish in either order, so each side may trigger the check; a call
  // that comes too early returns without effect.
  if (m_nDownloadEtcCnt == kDecorations || iconsDone) ReadinessCheck();
}

std::optional<platform::PictureSize> MoreManager::CheckPicture(std::string& file) {
  const std::optional<platform::PictureSize> size = platform::ReadPictureFileSize(file);
  if (size && size->pixels() <= platform::kMostPicturePixels) return size;
  engine().log().Warning(
      kArea, "the cached picture " + file + (size ? " is too large" : " is no picture") + "; it is deleted");
  std::error_code error;
  std::filesystem::remove(file, error);
  // The emptied name makes a later ReadinessCheck stop at this picture instead of reading a
  // deleted file.
  file.clear();
  return std::nullopt;
}

void MoreManager::ReadinessCheck() {
  // At least kShownGames entries are required because getIconlist draws that many without
  // repeating one.
  const bool allLocal = m_nDownloadEtcCnt == kDecorations && m_nDownloadIconCnt >= kShownGames &&
                        m_nDownloadIconCnt == static_cast<int>(m_IconinfoVector.size());
  if (!allLocal) return;
  std::int64_t pixels = 0;
  for (etcInfo& slot : g_etcInfo) {
    if (slot.strfile.empty()) return;
    const std::optional<platform::PictureSize> size = CheckPicture(slot.strfile);
    if (!size) {
      slot.nExist = _none_exist;
      return;
    }
    pixels += size->pixels();
  }
  for (IconInfo& icon : m_IconinfoVector) {
    // From here on the flag no longer means "picture is local" but "game is installed": it is
    // cleared for each icon and set again from the install list below. The counters still record
    // how many pictures are local.
    icon.nExist = _none_exist;
    const auto size = icon.strImgfile.empty() ? std::nullopt : CheckPicture(icon.strImgfile);
    if (!size) return;
    pixels += size->pixels();
  }
  if (pixels > platform::kMostPicturePixelsInAll) {
    engine().log().Warning(kArea, "refused the catalogue: its pictures have " + std::to_string(pixels) +
                                      " pixels together, more than " +
                                      std::to_string(platform::kMostPicturePixelsInAll));
    return;
  }
  for (const std::string& installed : m_strInstallList) {
    for (IconInfo& icon : m_IconinfoVector) {
      if (icon.strPackage == installed) icon.nExist = _exist;
    }
  }
  m_bDownloadDone = true;
  engine().log().Info(kArea, "the catalogue is ready with " + std::to_string(m_IconinfoVector.size()) + " games");
}

bool MoreManager::isMoreViewOk() {
  if (!m_bFirstIconCall) return m_bDownloadDone;
  // Cleared even when the catalogue is not ready, so the first call uses up the random draw and
  // later calls depend on readiness alone. The draw is from 1 to 100: a view rate of 10 passes on
  // 1 to 10, a rate of 0 never and a rate of 100 always.
  m_bFirstIconCall = false;
  return !m_bPushStart && m_bDownloadDone && m_nViewRate >= engine().random().Range(1, 101);
}

bool MoreManager::getIconlist(std::array<IconInfo, kShownGames>& icons, MoreEtcImgInfo& pictures) {
  if (!m_bDownloadDone) return false;
  // Filled by position, so the slot order of g_etcInfo must match the member order of
  // MoreEtcImgInfo.
  pictures = {g_etcInfo[0].strfile, g_etcInfo[1].strfile, g_etcInfo[2].strfile,
              g_etcInfo[3].strfile, g_etcInfo[4].strfile, g_etcInfo[5].strfile};
  // Holds the entry indices not drawn yet. Erasing each drawn one prevents repeats: if position 3
  // of 0, 1, 2, 3, 4 is drawn, entry 3 is used and position 3 then holds entry 4.
  std::vector<std::size_t> pool(m_IconinfoVector.size());
  std::iota(pool.begin(), pool.end(), std::size_t{0});
  for (IconInfo& icon : icons) {
    const auto drawn = static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(pool.size())));
    icon = m_IconinfoVector[pool[drawn]];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  return true;
}

}  // namespace game
