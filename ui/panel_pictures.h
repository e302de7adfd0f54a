#pragma once
// The menu buttons' per-language pictures: Korean (1) and Japanese (2) have
// their own set, every other language uses the first (a picture as
// platform::ShowPicture shows it).

#include <array>
#include <string>
#include <vector>

#include "text/languages.h"
#include "text/text_key.h"

namespace platform {
class GameObject;
}

namespace game {

inline constexpr std::size_t kPictureSets = 3;
using PerLanguage = std::array<std::string, kPictureSets>;

// The Korean (1) and Japanese (2) sets of a button's words; the first set is
// English, or the player's language when a panel writes the words itself.
PerLanguage PictureSets(TextKey key, int firstSetLanguage = kEnglish);

std::size_t PictureSet(int languageCode);

struct LanguagePicture {
  platform::GameObject* button = nullptr;
  PerLanguage pictures;
};

// Shows on each button its picture of the language's set.
void ShowPictures(const std::vector<LanguagePicture>& pictures, int languageCode);

}  // namespace game
