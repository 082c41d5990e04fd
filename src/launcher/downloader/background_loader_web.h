// The downloader for a device without a download service: plain web requests, written into the data folder.
#pragma once

#include "engine/core/task.h"
#include "launcher/downloader/download_file_info_web.h"

namespace Tovalinka {

class BackgroundLoaderWeb final : public IDownloader {
 public:
  static constexpr auto LoopHostName = "BackgroundLoaderWeb";

  void Init() override;
  std::shared_ptr<IDownloadFileInfo> AddDownload(const std::string& url) override;
  Files GetDownloads() const override { return {_infos.begin(), _infos.end()}; }
  void PauseAll() override;
  void ResumeAll() override;

 private:
  std::vector<std::shared_ptr<DownloadFileInfoWeb>> _infos;
  ScopedTask _loop;
};

}  // namespace Tovalinka
