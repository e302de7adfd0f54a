/*
 * Maps a language code to one of three picture sets and puts the chosen picture on a button, as
 * label text or as a sprite name.
 */
#include "menus/panel_pictures.h"

#include "platform/game_object.h"
#include "platform/ui.h"
#include "text/texts.h"

namespace game {

std::size_t PictureSet(int languageCode) {
  // The code doubles as the index, and other codes, negative ones included, give 0, so the result
  // always fits a PerLanguage.
  return languageCode == 1 || languageCode == 2 ? static_cast<std::size_t>(languageCode) : 0;
}

PerLanguage PictureSets(TextKey key, int firstSetLanguage) {
  // Languages 1 and 2 have sets of their own, so asking for either as the first set gives English.
  const int first = PictureSet(firstSetLanguage) == 0 ? firstSetLanguage : kEnglish;
  return PerLanguage{std::string(Text(key, first)), std::string(Text(key, 1)), std::string(Text(key, 2))};
}

void ShowPicture(platform::GameObject* button, const std::string& picture) {
  if (button == nullptr || picture.empty()) return;
  auto* label = button->GetComponent<platform::Label>();
  // Of the children, just the first is searched for a label.
  if (label == nullptr && !button->children().empty())
    label = button->children().front()->GetComponent<platform::Label>();
  if (label != nullptr) {
    label->SetText(picture);
  } else if (auto* image = button->GetComponent<platform::Image>()) {
    image->sprite = picture;
  }
}

void ShowPictures(const std::vector<LanguagePicture>& pictures, int languageCode) {
  const std::size_t set = PictureSet(languageCode);
  for (const LanguagePicture& entry : pictures) ShowPicture(entry.button, entry.pictures[set]);
}

}  // namespace game
