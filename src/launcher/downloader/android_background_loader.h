// The downloader that leaves the transfers to the device's download service. It hands that service's reports on one a
// frame, and polls the progress.
#pragma once

#include "launcher/downloader/concurrent_queue.h"
#include "launcher/downloader/download_file_info_android.h"

namespace Tovalinka {

class AndroidBackgroundLoader final : public IDownloader, public IBackgroundDownloaderListener {
 public:
  static constexpr auto LoopHostName = "AndroidBackgroundLoader";

  void Init() override;
  std::shared_ptr<IDownloadFileInfo> AddDownload(const std::string& url) override;
  Files GetDownloads() const override { return {_infos.begin(), _infos.end()}; }
  void StartAll() override;
  // These two only log.
  void PauseAll() override;
  void ResumeAll() override;

  // A report goes to the first handle of its address, and to the callback that is set at that moment.
  void OnCompleted(const std::string& address, const std::string& localPath) override;
  void OnError(const std::string& address, const std::string& message) override;

  // Throws InvalidOperationError before Init.
  BackgroundDownloader& Background() const;

 private:
  std::shared_ptr<DownloadFileInfoAndroid> Find(const std::string& address) const;
  void Step();

  std::unique_ptr<BackgroundDownloader> _background;
  std::vector<std::shared_ptr<DownloadFileInfoAndroid>> _infos;
  ConcurrentQueue<std::function<void()>> _eventsQueue;
  ScopedTask _loop;
};

}  // namespace Tovalinka
