#pragma once
// Decodes downloaded pictures on a worker thread, so no frame ever waits on
// one: a request returns at once and the picture is taken when it is done.
// The header is read first: a picture above kMostPicturePixels, or one that
// would take the pictures decoded past kMostPicturePixelsInAll, is refused
// without being decoded.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/picture.h"

namespace platform::sdl {

class PictureDecoder {
 public:
  struct Done {
    std::string name;
    std::optional<Picture> picture;
    std::string refusal;  // why it never will be drawn; empty when the file is only missing (yet)
  };
  using Decode = std::function<std::optional<Picture>(std::span<const std::uint8_t>)>;

  explicit PictureDecoder(Decode decode = DecodePicture);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  void Request(const std::string& name, const std::filesystem::path& file);
  // Hands every finished request to `take`, on the calling thread; waits for nothing.
  void TakeFinished(const std::function<void(Done&)>& take);

 private:
  struct Job {
    std::string name;
    std::filesystem::path file;
  };
  void Work();
  Done Run(const Job& job);

  Decode decode_;
  std::int64_t pixelsLeft_;  // the worker's alone
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Done> finished_;
  std::vector<Done> taking_;  // the caller's, kept so taking allocates nothing when idle
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform::sdl
