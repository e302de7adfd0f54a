/*
 * Looks the language up on each call, so a changed setting shows next time.
 */
#include "versus/versus_texts.h"

#include "data/h_data_manager.h"
#include "text/texts.h"

namespace game {

std::string VersusWord(platform::Engine& engine, TextKey key) {
  return std::string(Text(key, hDataManager::getInstance(engine).iLanguageCode));
}

}  // namespace game
