#include "data/file_notices.h"

namespace game::file_notices {

platform::PlayerNotice DamagedSave(int values, bool fromKeptSave) {
  std::string detail;
  const std::string count = std::to_string(values) + (values == 1 ? " value" : " values");
  if (values > 0 && fromKeptSave) {
    detail = "Kept " + count + " from it, the rest from the last good save";
  } else if (values > 0) {
    detail = "Kept the " + count + " it still held";
  } else if (fromKeptSave) {
    detail = "Nothing in it read; the last good save is used";
  } else {
    detail = "Nothing in it read; the game starts anew";
  }
  return {"A damaged save was found", detail};
}

platform::PlayerNotice SaveLeftAlone() {
  return {"The save cannot be read", "It is left as it is; progress is not being saved"};
}

platform::PlayerNotice SaveFailed() {
  return {"Progress could not be saved", "The reason is in brindleton.log in the data folder"};
}

platform::PlayerNotice DamagedClassicRecord() {
  return {"A damaged classic game was found", "It cannot be resumed; a new cube is shuffled"};
}

}  // namespace game::file_notices
