// Saves pictures as PNG without holding up the frame, and reads them again.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/core/service.h"
#include "engine/render/image.h"

namespace engine {

class PictureFiles : public Service {
 public:
  // Given the reason, when the save failed.
  using Report = std::function<void(const std::optional<std::string>& failure)>;

  // Encodes and writes on another thread, and reports on the main one. Pausing and quitting wait for it.
  void Save(const std::filesystem::path& file, Image image, Report report);
  // Waits for the saves of this file, or into this folder: call it before listing, copying or deleting.
  void Finish(const std::filesystem::path& place = {});

  // Throws ImageError or std::filesystem::filesystem_error.
  Image Load(const std::filesystem::path& file);
  // Starts decoding these side by side, for the Loads that follow in this frame.
  void Prefetch(std::span<const std::filesystem::path> files);

  void OnPhase(Phase phase) override;
  void OnSuspend() override { Finish(); }
  void OnShutdown() override { Finish(); }
  // The last scene's destroy steps may still save.
  ~PictureFiles() override { Finish(); }

 private:
  struct Saving {
    std::future<void> written;
    Report report;
  };

  std::map<std::filesystem::path, Saving> _saves;
  std::map<std::filesystem::path, std::future<Image>> _prefetched;
};

}  // namespace engine
