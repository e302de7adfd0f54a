#pragma once
// Whether this run's saves may go to the cloud: only once the cloud's copy of
// this run has been merged, or the cloud has said it holds none. Before that a
// save carries start values (a new device, a save that did not read) and would
// replace the player's progress there; a copy that does not read keeps the gate
// shut, so it is never written over.

namespace platform {
class Log;
}

namespace game {

class CloudUploadGate {
 public:
  // The copy is merged, or the cloud holds none.
  void Open() { open_ = true; }
  // The copy does not read: it stays in the cloud as it is, and saves stay here.
  void KeepDamagedCopy(platform::Log& log);
  // False while shut; the first save held back in a run leaves a line.
  bool MayUpload(platform::Log& log);

 private:
  bool open_ = false;
  bool heldBackSaid_ = false;
};

}  // namespace game
