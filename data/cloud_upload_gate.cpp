/*
 * Holds uploads back until Open is called, and logs the reason once rather than on every save.
 */
#include "data/cloud_upload_gate.h"

#include "platform/log.h"

namespace game {
namespace {
constexpr const char* kLogArea = "cloud";
}  // namespace

void CloudUploadGate::KeepDamagedCopy(platform::Log& log) {
  open_ = false;
  // The warning already explains the held saves, so MayUpload does not add its message about
  // waiting for a merge.
  heldBackSaid_ = true;
  log.Warning(kLogArea, "the cloud's copy does not read; it is kept as it is and this run's saves stay on this device");
}

bool CloudUploadGate::MayUpload(platform::Log& log) {
  if (open_) return true;
  if (!heldBackSaid_) {
    heldBackSaid_ = true;
    log.Info(kLogArea, "saves go to the cloud once its copy has been merged");
  }
  return false;
}

}  // namespace game
