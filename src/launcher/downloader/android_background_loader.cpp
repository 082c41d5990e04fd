#include "launcher/downloader/android_background_loader.h"

#include "engine/core/log.h"
#include "foundation/generic/errors.h"
#include "launcher/downloader/download_loop_host.h"
#include "launcher/downloader/url.h"

namespace Tovalinka {

void AndroidBackgroundLoader::Init() {
  LogInfo("Init... AndroidBackgroundLoader");
  _background = std::make_unique<BackgroundDownloader>(*this);
  LogInfo("Init... AndroidPlugin");
  _loop = DownloadLoopHost::StartLoop(LoopHostName, [this] { Step(); });
}

BackgroundDownloader& AndroidBackgroundLoader::Background() const {
  if (!_background) throw InvalidOperationError("The downloader was not initialised");
  return *_background;
}

std::shared_ptr<IDownloadFileInfo> AndroidBackgroundLoader::AddDownload(const std::string& url) {
  LogInfo("AddDownload: {}", url);
  Background().AddDownload(url);
  return _infos.emplace_back(std::make_shared<DownloadFileInfoAndroid>(*this, url));
}

void AndroidBackgroundLoader::StartAll() {
  LogInfo("Starting all");
  IDownloader::StartAll();
  LogInfo("All downloads started");
}

void AndroidBackgroundLoader::PauseAll() { LogInfo("Pausing all"); }

void AndroidBackgroundLoader::ResumeAll() { LogInfo("All downloads resumed"); }

void AndroidBackgroundLoader::OnCompleted(const std::string& address, const std::string& localPath) {
  LogInfo("OnDownloadSucceded: {}", address);
  const auto file = Find(address);
  if (!file) return LogError("OnDownloadSucceded: {} not found", address);
  if (ProgressChanged) _eventsQueue.Enqueue([file, report = ProgressChanged] { report(*file, 1); });
  if (DownloadSucceded)
    _eventsQueue.Enqueue([file, localPath, report = DownloadSucceded] { report(*file, localPath); });
}

void AndroidBackgroundLoader::OnError(const std::string& address, const std::string& message) {
  LogError("Error download {}errorMessage={}", address, message);
  const auto file = Find(address);
  if (!file) return LogError("OnDownloadFailed: {} not found", address);
  if (DownloadFailed) _eventsQueue.Enqueue([file, message, report = DownloadFailed] { report(*file, message); });
}

std::shared_ptr<DownloadFileInfoAndroid> AndroidBackgroundLoader::Find(const std::string& address) const {
  const auto found = std::ranges::find_if(_infos, [&](const auto& file) { return Url::Same(file->Url(), address); });
  return found == _infos.end() ? nullptr : *found;
}

void AndroidBackgroundLoader::Step() {
  if (std::function<void()> event; _eventsQueue.TryDequeue(event)) event();
  for (const auto& file : std::vector(_infos)) {
    // A callback is copied, because it may clear its own slot.
    if (file->PollProgress() && ProgressChanged) std::function{ProgressChanged}(*file, file->Progress());
  }
}

}  // namespace Tovalinka
