#pragma once
// What a button shows. A missing button (a scene built without it) is left
// alone.

#include <string>

namespace platform {

class GameObject;

// Its image's sprite, such as a switch's on or off icon or a tab's lit frame.
void SetSprite(GameObject* button, const std::string& sprite);
// The text of its label (on it or on its first child) where it has one, else
// its image's sprite; an empty picture leaves it as it is.
void ShowPicture(GameObject* button, const std::string& picture);

}  // namespace platform
