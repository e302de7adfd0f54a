/*
 * Looks a text up in the session's language at each call and returns its own copy.
 */
#include "versus/versus_texts.h"

#include "data/run_values.h"
#include "data/session.h"
#include "text/texts.h"

namespace game {

std::string VersusWord(platform::Engine& engine, TextKey key) {
  return std::string(Text(key, CurrentSession(engine).languageCode));
}

}  // namespace game
