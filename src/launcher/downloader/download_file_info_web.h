// A file of the web downloader, held in memory until it is whole.
#pragma once

#include "engine/net/transfer.h"
#include "launcher/downloader/downloader.h"

namespace Tovalinka {

class DownloadFileInfoWeb final : public IDownloadFileInfo {
 public:
  // Throws FormatError for an address that is not absolute.
  DownloadFileInfoWeb(std::string url, const std::filesystem::path& destinationFolder);

  std::string Url() const override { return _url; }
  float Progress() const override { return _progress; }
  DownloadState State() const override { return _state; }
  int64_t TotalBytes() const { return _totalBytes; }
  std::filesystem::path LocalPath() const override { return _localPath; }
  void SetLocalPath(const std::filesystem::path& path) override { _localPath = path; }
  std::string Error() const override { return _error; }
  std::string Title() const override { return _title; }
  void SetTitle(std::string title) override { _title = std::move(title); }
  std::string Description() const override { return _description; }
  void SetDescription(std::string description) override { _description = std::move(description); }

  void Start() override;
  // Leaves the state as it is.
  void Stop() override { _request.reset(); }
  // The request goes on, but its end is only reported after Resume.
  void Pause() override;
  void Resume() override;

  // Every frame: tells the downloader's callbacks what has changed.
  void Update(const IDownloader& downloader);

 private:
  void Store(const WebResponse& response);

  std::unique_ptr<Transfer> _request;
  float _progress = 0;
  DownloadState _state = DownloadState::NotStarted;
  std::filesystem::path _localPath;
  std::string _url;
  std::string _error;
  std::string _title;
  std::string _description;
  int64_t _totalBytes = 0;
};

}  // namespace Tovalinka
