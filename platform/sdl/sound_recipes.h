#pragma once
// The recipes of the game's eleven clips, "sound/00" ... "sound/10".

#include <string_view>
#include <vector>

#include "platform/sdl/sound_synth.h"

namespace platform::sdl {

const std::vector<SoundRecipe>& SoundRecipes();
// Null when no clip has that path.
const SoundRecipe* FindSoundRecipe(std::string_view path);

}  // namespace platform::sdl
