#pragma once
// The words of the notices about the player's files in a language, and of
// the notice that progress is not being saved.

#include "platform/player_notices.h"

namespace game {

// A notice no one words (a name outside data/file_notices.h) gets an empty title.
platform::PlayerNoticeWords FileNoticeWords(const platform::PlayerNotice& notice, int languageCode);
platform::PlayerNoticeWords SaveFailureWords(int languageCode);

}  // namespace game
