#pragma once
// What the player is told about the store's files, named the same in every
// language: the screen that shows a notice words it (text/file_notice_texts.h).

#include "platform/player_notices.h"

namespace game::file_notices {

enum class FileNotice : int {
  DamagedSaveKept = 1,        // count: the values read
  DamagedSaveKeptFromBackup,  // count: the values read
  DamagedSaveFromBackup,
  DamagedSaveStartsAnew,
  SaveLeftAlone,
  SaveFailed,
  DamagedClassicRecord,
  CloudSaveFailed,
};

// A save that did not read, set aside; `values` read from it, and whether the
// last good save filled in the rest.
platform::PlayerNotice DamagedSave(int values, bool fromKeptSave);
// A save that did not read and could not be moved aside: it is left alone.
platform::PlayerNotice SaveLeftAlone();
// A save that could not be written.
platform::PlayerNotice SaveFailed();
// An unfinished classic game whose record did not read.
platform::PlayerNotice DamagedClassicRecord();
// A save that reached this device but not the cloud.
platform::PlayerNotice CloudSaveFailed();

}  // namespace game::file_notices
