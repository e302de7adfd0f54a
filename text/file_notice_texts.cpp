/*
 * Turns a notice's code and count into a title and a detail line in the given language.
 * FileNoticeWords picks the pair of keys; Words looks both up as they stand, while DamagedSave
 * fills the detail's {0} with the counted phrase from Values. Nothing is kept between calls, so
 * words already handed out do not follow a later change of language.
 */
#include "text/file_notice_texts.h"

#include <string>

#include "data/file_notices.h"
#include "text/texts.h"

namespace game {
namespace {

using file_notices::FileNotice;

platform::PlayerNoticeWords Words(TextKey title, TextKey detail, int language) {
  return {std::string(Text(title, language)), std::string(Text(detail, language))};
}

// A count of 1 takes the text without a number; every other count, 0 included, is written into
// NoticeValues, so 3 fills its {0} with "3".
std::string Values(int count, int language) {
  return count == 1 ? std::string(Text(TextKey::NoticeOneValue, language))
                    : TextWith(TextKey::NoticeValues, language, std::to_string(count));
}

platform::PlayerNoticeWords DamagedSave(TextKey detail, int count, int language) {
  return {std::string(Text(TextKey::NoticeDamagedSave, language)), TextWith(detail, language, Values(count, language))};
}

}  // namespace

platform::PlayerNoticeWords FileNoticeWords(const platform::PlayerNotice& notice, int language) {
  switch (static_cast<FileNotice>(notice.what)) {
    case FileNotice::DamagedSaveKept: return DamagedSave(TextKey::NoticeKeptValues, notice.count, language);
    case FileNotice::DamagedSaveKeptFromBackup:
      return DamagedSave(TextKey::NoticeKeptFromBackup, notice.count, language);
    case FileNotice::DamagedSaveFromBackup:
      return Words(TextKey::NoticeDamagedSave, TextKey::NoticeBackupUsed, language);
    case FileNotice::DamagedSaveStartsAnew:
      return Words(TextKey::NoticeDamagedSave, TextKey::NoticeStartsAnew, language);
    case FileNotice::SaveLeftAlone: return Words(TextKey::NoticeSaveUnreadable, TextKey::NoticeLeftAlone, language);
    case FileNotice::SaveFailed: return Words(TextKey::NoticeSaveFailed, TextKey::NoticeFreeSomeSpace, language);
    case FileNotice::DamagedClassicRecord:
      return Words(TextKey::NoticeDamagedClassic, TextKey::NoticeNewCube, language);
    case FileNotice::CloudSaveFailed:
      return Words(TextKey::NoticeCloudSaveFailed, TextKey::NoticeStillSavedHere, language);
  }
  // The cast lets through a number that names no FileNotice; it matches no case and ends up here.
  return {};
}

platform::PlayerNoticeWords SaveFailureWords(int language) {
  return Words(TextKey::NoticeNotSaving, TextKey::NoticeFolderUnwritable, language);
}

}  // namespace game
