/*
 * Sorts language codes into three picture sets and shows each button the picture of its set.
 */
#include "ui/panel_pictures.h"

#include "platform/button_picture.h"
#include "text/texts.h"

namespace game {

std::size_t PictureSet(int languageCode) {
  return languageCode == 1 || languageCode == 2 ? static_cast<std::size_t>(languageCode) : 0;
}

PerLanguage PictureSets(TextKey key, int firstSetLanguage) {
  // Codes 1 and 2 have sets of their own, so either one asked for as the first set gives English
  // there instead of a second copy.
  const int first = PictureSet(firstSetLanguage) == 0 ? firstSetLanguage : kEnglish;
  return PerLanguage{std::string(Text(key, first)), std::string(Text(key, 1)), std::string(Text(key, 2))};
}

void ShowPictures(const std::vector<LanguagePicture>& pictures, int languageCode) {
  const std::size_t set = PictureSet(languageCode);
  for (const LanguagePicture& entry : pictures) platform::ShowPicture(entry.button, entry.pictures[set]);
}

}  // namespace game
