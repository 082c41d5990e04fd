// What the package loader needs of a downloader, so that one can be exchanged for another.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "launcher/names.h"

namespace Tovalinka {

enum class DownloadState { NotStarted = 1, Downloading, Paused, Succeeded, Failed };

inline EnumTable<DownloadState> DescribeEnum(DownloadState) {
  return NamesFrom(DownloadState::NotStarted, {"NotStarted", "Downloading", "Paused", "Succeeded", "Failed"});
}

// One file. It appears under its local path only once it is whole.
class IDownloadFileInfo {
 public:
  virtual ~IDownloadFileInfo() = default;

  virtual std::string Url() const = 0;
  virtual float Progress() const = 0;
  virtual DownloadState State() const = 0;
  virtual std::filesystem::path LocalPath() const = 0;
  virtual void SetLocalPath(const std::filesystem::path& path) = 0;
  virtual std::string Error() const = 0;
  virtual std::string Title() const = 0;
  virtual void SetTitle(std::string title) = 0;
  virtual std::string Description() const = 0;
  virtual void SetDescription(std::string description) = 0;

  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  bool HasEnded() const { return State() == DownloadState::Succeeded || State() == DownloadState::Failed; }
};

class IDownloader {
 public:
  using Files = std::vector<std::shared_ptr<IDownloadFileInfo>>;

  virtual ~IDownloader() = default;

  // At every load of the launcher.
  virtual void Init() = 0;
  // The desktop has no notifications.
  virtual void NotifyWhenAllDownloaded(const std::string& /*message*/, const std::string& /*soundName*/) {}
  virtual void CancelDownloadNotification() {}

  // Does not start it.
  virtual std::shared_ptr<IDownloadFileInfo> AddDownload(const std::string& url) = 0;
  virtual Files GetDownloads() const = 0;

  virtual void StartAll() {
    for (const auto& file : GetDownloads()) {
      if (file->State() == DownloadState::NotStarted) file->Start();
    }
  }
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  virtual void StopAll() {
    for (const auto& file : GetDownloads()) {
      if (!file->HasEnded()) file->Stop();
    }
  }

  // Any of them may be empty. They are called on the main thread: with the local path, the error, and the fraction
  // done.
  std::function<void(IDownloadFileInfo&, const std::string&)> DownloadSucceded;
  std::function<void(IDownloadFileInfo&, const std::string&)> DownloadFailed;
  std::function<void(IDownloadFileInfo&, float)> ProgressChanged;
};

}  // namespace Tovalinka
