/*
 * Runs picture files through a single worker thread, with a job queue going in and a list of
 * results coming out. Request adds a job and wakes the worker; Work takes jobs in order, calls Run
 * with the mutex released and stores the result until TakeFinished collects it. The mutex guards
 * the jobs, the results and the stop flag.
 */
#include "platform/sdl/picture_decoder.h"

#include <SDL_image.h>

#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/picture_size.h"

namespace platform::sdl {
namespace {

// A download is capped at this when it is fetched; a larger file was not written by the game.
constexpr std::size_t kMostPictureBytes = std::size_t{4} << 20;

std::string SizeText(const PictureSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

}  // namespace

PictureDecoder::PictureDecoder(Decode decode) : decode_(std::move(decode)), pixelsLeft_(kMostPicturePixelsInAll) {
  // The decoders' one-time set-up is done here, before a second thread can race it.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
  // Started last, because the worker uses the other members at once.
  worker_ = std::thread([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Stopping wins over queued jobs: a decode under way finishes, those still waiting are dropped.
  worker_.join();
}

void PictureDecoder::Request(const std::string& name, const std::filesystem::path& file) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({name, file});
  }
  wake_.notify_one();
}

void PictureDecoder::TakeFinished(const std::function<void(Done&)>& take) {
  {
    const std::lock_guard lock(mutex_);
    if (finished_.empty()) return;
    std::swap(taking_, finished_);
  }
  // The lock is already released here, so a callback may call Request without deadlock and a slow
  // one does not hold up the worker.
  for (Done& done : taking_) take(done);
  taking_.clear();
}

void PictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Done done = Run(job);
    lock.lock();
    finished_.push_back(std::move(done));
  }
}

PictureDecoder::Done PictureDecoder::Run(const Job& job) {
  Done done{job.name, std::nullopt, {}};
  const FileRead read = ReadFileChecked(job.file, kMostPictureBytes);
  // An absent file gives neither picture nor refusal, which tells the caller it may ask again.
  if (read.state == FileState::kAbsent) return done;
  if (read.state != FileState::kRead) {
    done.refusal = DescribeFailedRead(job.file, read);
    return done;
  }
  const std::optional<PictureSize> size = ReadPictureSize(read.text);
  if (!size) {
    done.refusal = "it is no PNG or WebP picture";
    return done;
  }
  if (size->pixels() > kMostPicturePixels) {
    done.refusal = "it is too large (" + SizeText(*size) + ")";
    return done;
  }
  if (size->pixels() > pixelsLeft_) {
    done.refusal = "the downloaded pictures would take too much memory (" + SizeText(*size) + " more)";
    return done;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.text.data());
  done.picture = decode_(std::span<const std::uint8_t>(bytes, read.text.size()));
  if (!done.picture) {
    done.refusal = "it does not decode";
    return done;
  }
  // Only a successful decode spends the allowance, and nothing gives it back: with 10,000,000
  // pixels left, a 1000 x 1000 picture leaves 9,000,000.
  pixelsLeft_ -= std::int64_t{done.picture->width} * done.picture->height;
  return done;
}

}  // namespace platform::sdl
