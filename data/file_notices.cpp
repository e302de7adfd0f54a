#include "data/file_notices.h"

namespace game::file_notices {

platform::PlayerNotice DamagedSave(int values, bool fromKeptSave) {
  std::string detail;
  const std::string count = std::to_string(values) + (values == 1 ? " value" : " values");
  if (values > 0 && fromKeptSave) {
    detail = "Kept " + count + ", the rest from a backup";
  } else if (values > 0) {
    detail = "Kept the " + count + " it still held";
  } else if (fromKeptSave) {
    detail = "Nothing in it read; a backup is used";
  } else {
    detail = "Nothing in it read; the game starts anew";
  }
  return {"A damaged save was found", detail};
}

platform::PlayerNotice SaveLeftAlone() { return {"The save cannot be read", "Left as it is; progress is not saved"}; }

platform::PlayerNotice SaveFailed() { return {"Progress could not be saved", "The reason is in brindleton.log"}; }

platform::PlayerNotice DamagedClassicRecord() {
  return {"A damaged classic game was found", "A new cube is shuffled instead"};
}

}  // namespace game::file_notices
