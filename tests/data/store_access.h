#pragma once
// What tests reach inside the store for: the tables a fixture fills in and the
// saved progress a case sets up or damages directly.

#include <array>
#include <string>

#include "data/h_data_manager.h"

namespace game {

struct StoreTestAccess {
  static SavedProgress& Progress(hDataManager& store) { return store.progress_; }
  // The stage table of a size as the store reads it (sizes other than 3..8 read the 2x2x2 table).
  static std::array<std::string, kStageCount>& StageLines(hDataManager& store, int cubeSize) {
    return store.stageLines_[cubeSize >= 3 && cubeSize <= 8 ? static_cast<std::size_t>(cubeSize - 2) : 0];
  }
  static std::array<std::string, kVersusRowCount>& VersusRows(hDataManager& store) { return store.versusRows_; }
  static const std::string& CloudCopyPath(const hDataManager& store) { return store.cloudCopyPath_; }
};

}  // namespace game
