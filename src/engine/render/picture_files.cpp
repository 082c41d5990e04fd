/*
 * Runs PNG encoding and decoding on other threads and keeps their futures in two maps by path, one
 * for saves and one for prefetched pictures. Every access to a file first finishes its pending
 * save, so a read never meets a half-written picture.
 */
#include "engine/render/picture_files.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/virtual_waits.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Image ReadPicture(const fs::path& file) { return Image::Decode(ReadFile(file)); }

}  // namespace

void PictureFiles::Save(const fs::path& file, Image image, Report report) {
  Finish(file);
  // A picture prefetched earlier would hold the contents from before this save.
  _prefetched.erase(file);
  auto write = [file, image = std::move(image)] { WriteFile(file, image.EncodePng()); };
  _saves[file.lexically_normal()] = {std::async(std::launch::async, std::move(write)), std::move(report)};
}

void PictureFiles::Finish(const fs::path& place) {
  const auto isThere = [start = place.lexically_normal().string()](const auto& save) {
    return save.first.string().starts_with(start);
  };
  // Each save leaves the map before its report runs, and the search starts afresh each time,
  // because a report may itself call Save and change the map.
  for (auto next = _saves.begin(); (next = std::ranges::find_if(_saves, isThere)) != _saves.end();) {
    Saving save = std::move(_saves.extract(next).mapped());
    std::optional<std::string> failure;
    try {
      save.written.get();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    Guarded(nullptr, [&] { save.report(failure); });
  }
}

Image PictureFiles::Load(const fs::path& file) {
  Finish(file);
  auto prefetched = _prefetched.extract(file);
  // get() rethrows what the decoding threw, so a failure surfaces here as it does in a direct
  // read.
  return prefetched ? prefetched.mapped().get() : ReadPicture(file);
}

void PictureFiles::Prefetch(std::span<const fs::path> files) {
  for (const fs::path& file : files) {
    Finish(file);
    _prefetched[file] = std::async(std::launch::async, ReadPicture, file);
  }
}

void PictureFiles::OnPhase(Phase phase) {
  if (phase != Phase::End) return;
  // Prefetched pictures last one frame. Dropping a future from std::async waits for its task, so
  // unused ones still cost their decoding time.
  _prefetched.clear();
  if (_saves.empty()) return;
  WaitIfTimeIsVirtual([this] { Finish(); });
  const auto isDone = [](const auto& save) {
    return save.second.written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  if (std::ranges::all_of(_saves, isDone)) Finish();
}

}  // namespace engine
