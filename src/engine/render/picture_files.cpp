#include "engine/render/picture_files.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace engine {

void PictureFiles::Save(const std::filesystem::path& file, Image image) {
  Finish(file);
  _saves[file.lexically_normal()] =
      std::async(std::launch::async, [file, image = std::move(image)] { WriteFile(file, image.EncodePng()); });
}

Image PictureFiles::Load(const std::filesystem::path& file) {
  Finish(file);
  return Image::Decode(ReadFile(file));
}

bool PictureFiles::Finish(std::filesystem::path file) {
  auto save = _saves.extract(file = file.lexically_normal());
  try {
    if (save) save.mapped().get();
    return true;
  } catch (const std::exception& error) {
    LogError("cannot save the picture {}: {}", file.string(), error.what());
    return false;
  }
}

bool PictureFiles::Finish() {
  bool succeeded = true;
  while (!_saves.empty()) succeeded &= Finish(_saves.begin()->first);
  return succeeded;
}

void PictureFiles::OnPhase(Phase phase) {
  if (phase != Phase::End || _saves.empty()) return;
  const auto isDone = [](const auto& save) {
    return save.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  if (CurrentPlatform().HasVirtualTime() || std::ranges::all_of(_saves, isDone)) Finish();
}

}  // namespace engine
