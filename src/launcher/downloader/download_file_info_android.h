// A file of the background downloader. It keeps only the address, and asks the device's service for the rest.
#pragma once

#include "launcher/downloader/background_downloader.h"

namespace Tovalinka {

class AndroidBackgroundLoader;

class DownloadFileInfoAndroid final : public IDownloadFileInfo {
 public:
  DownloadFileInfoAndroid(AndroidBackgroundLoader& loader, std::string id) : _loader(loader), _id(std::move(id)) {}

  std::string Url() const override { return _id; }
  float Progress() const override { return Entry().progress; }
  DownloadState State() const override { return Entry().state; }
  int64_t BytesLoaded() const { return Entry().bytesLoaded; }
  int64_t TotalBytes() const { return Entry().totalBytes; }
  std::filesystem::path LocalPath() const override;
  // Ignores a path outside the data folder.
  void SetLocalPath(const std::filesystem::path& path) override;
  std::string Error() const override { return Entry().error; }
  std::string Title() const override { return Entry().title; }
  void SetTitle(std::string title) override { Entry().title = std::move(title); }
  std::string Description() const override { return Entry().description; }
  void SetDescription(std::string description) override { Entry().description = std::move(description); }

  void Start() override { Background().Start(_id); }
  void Stop() override { Background().Stop(_id); }
  void Pause() override { Background().Pause(_id); }
  void Resume() override { Background().Resume(_id); }

  // Whether the progress differs from the last poll's.
  bool PollProgress() { return std::exchange(_progress, Progress()) != Progress(); }

 private:
  BackgroundDownloader& Background() const;
  BackgroundDownloader::File& Entry() const { return Background().Entry(_id); }

  AndroidBackgroundLoader& _loader;
  std::string _id;
  float _progress = 0;
};

}  // namespace Tovalinka
