// Saves pictures as PNG without holding up the frame, and reads them again.
#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "engine/core/service.h"
#include "engine/render/image.h"

namespace engine {

class PictureFiles : public Service {
 public:
  // Encodes and writes on another thread; a failure is logged. Pausing, quitting and virtual time wait for it.
  void Save(const std::filesystem::path& file, Image image);
  // Waits for that file's save, if one is under way. Throws ImageError or std::filesystem::filesystem_error.
  Image Load(const std::filesystem::path& file);
  // Waits for every save: call it before listing, copying or deleting the files. Gives whether those succeeded.
  bool Finish();

  void OnPhase(Phase phase) override;
  void OnSuspend() override { Finish(); }
  void OnShutdown() override { Finish(); }

 private:
  bool Finish(std::filesystem::path file);

  std::map<std::filesystem::path, std::future<void>> _saves;
};

}  // namespace engine
