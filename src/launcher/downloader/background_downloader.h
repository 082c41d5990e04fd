// The desktop's download service: each file goes straight to disk on a thread of its own, below the data folder.
// Files are known by their address.
#pragma once

#include <map>
#include <memory>

#include "engine/core/task.h"
#include "engine/net/transfer.h"
#include "launcher/downloader/downloader.h"

namespace Tovalinka {

class IBackgroundDownloaderListener {
 public:
  virtual ~IBackgroundDownloaderListener() = default;
  virtual void OnCompleted(const std::string& address, const std::string& localPath) = 0;
  virtual void OnError(const std::string& address, const std::string& message) = 0;
};

class BackgroundDownloader : public Object {
 public:
  struct File {
    DownloadState state = DownloadState::NotStarted;
    float progress = 0;
    int64_t bytesLoaded = 0;
    int64_t totalBytes = 0;
    std::string error;
    std::filesystem::path localPath;  // relative to the data folder
    std::string title;
    std::string description;
    std::unique_ptr<Transfer> transfer;
    ScopedTask watch;
  };

  // The listener hears between frames, on the main thread.
  explicit BackgroundDownloader(IBackgroundDownloaderListener& listener) : _listener(listener) {}

  // Forgets an earlier download of the address.
  void AddDownload(const std::string& address);
  // An address that was never added reads as not started.
  File& Entry(const std::string& address);

  void Start(const std::string& address);
  void Stop(const std::string& address);
  void Pause(const std::string& address) { SetPaused(Entry(address), true); }
  void Resume(const std::string& address) { SetPaused(Entry(address), false); }

 private:
  static void SetPaused(File& file, bool paused);
  Task<> Watch(std::string address);

  IBackgroundDownloaderListener& _listener;
  std::map<std::string, File> _files;
};

}  // namespace Tovalinka
