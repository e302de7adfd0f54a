/*
 * Turns each outcome of the store's file work into a notice made of a kind number and a count,
 * leaving the wording to the screen that shows it.
 */
#include "data/file_notices.h"

namespace game::file_notices {
namespace {

platform::PlayerNotice Notice(FileNotice what, int count = 0) { return {static_cast<int>(what), count}; }

}  // namespace

platform::PlayerNotice DamagedSave(int values, bool fromKeptSave) {
  // With 12 values read and a kept save, the notice is kind 2 with count 12; with none read, it is
  // kind 3 with count 0.
  if (values > 0)
    return Notice(fromKeptSave ? FileNotice::DamagedSaveKeptFromBackup : FileNotice::DamagedSaveKept, values);
  return Notice(fromKeptSave ? FileNotice::DamagedSaveFromBackup : FileNotice::DamagedSaveStartsAnew);
}

platform::PlayerNotice SaveLeftAlone() { return Notice(FileNotice::SaveLeftAlone); }

platform::PlayerNotice SaveFailed() { return Notice(FileNotice::SaveFailed); }

platform::PlayerNotice DamagedClassicRecord() { return Notice(FileNotice::DamagedClassicRecord); }

platform::PlayerNotice CloudSaveFailed() { return Notice(FileNotice::CloudSaveFailed); }

}  // namespace game::file_notices
