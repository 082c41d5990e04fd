/*
 * Keeps one map entry per address and drives it from Start to its end. Start opens a transfer that
 * writes to disk, and Watch copies its figures into the entry once a frame, then tells the
 * listener. An entry holds a transfer only while it is running or paused, and Start, Stop and
 * SetPaused decide by that.
 */
#include "launcher/downloader/background_downloader.h"

#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "launcher/downloader/url.h"

namespace Tovalinka {

void BackgroundDownloader::AddDownload(const std::string& address) {
  _files.erase(address);
  Entry(address);
}

BackgroundDownloader::File& BackgroundDownloader::Entry(const std::string& address) {
  const auto [entry, added] = _files.try_emplace(address);
  if (added) entry->second.localPath = "downloads/" + Url::Parse(address).value_or(Url()).FileName();
  return entry->second;
}

void BackgroundDownloader::Start(const std::string& address) {
  File& file = Entry(address);
  if (file.transfer) return;
  file.state = DownloadState::Downloading;
  file.transfer = std::make_unique<Transfer>(
      WebRequest{.address = address, .sizeLimit = INT32_MAX, .saveTo = CurrentDevice().dataFolder / file.localPath});
  file.watch = engine::Start(*this, Watch(address));
}

void BackgroundDownloader::Stop(const std::string& address) {
  File& file = Entry(address);
  if (!file.transfer) return;
  // Watch reads the transfer every frame, so it has to end before the transfer is freed.
  file.watch.Cancel();
  file.transfer.reset();
  file.state = DownloadState::NotStarted;
}

void BackgroundDownloader::SetPaused(File& file, bool paused) {
  if (!file.transfer) return;
  file.transfer->SetPaused(paused);
  file.state = paused ? DownloadState::Paused : DownloadState::Downloading;
}

Task<> BackgroundDownloader::Watch(std::string address) {
  // Entries of a std::map stay in place while others are added, so the reference holds across
  // frames.
  File& file = Entry(address);
  do {
    co_await NextFrame();
    file.progress = file.transfer->Progress();
    file.bytesLoaded = file.transfer->BytesReceived();
    file.totalBytes = file.transfer->TotalBytes();
  } while (!file.transfer->IsDone());

  // Taking the transfer out lets a later Start pass its check.
  file.error = std::exchange(file.transfer, nullptr)->Response().error;
  file.state = file.error.empty() ? DownloadState::Succeeded : DownloadState::Failed;
  if (file.error.empty()) {
    _listener.OnCompleted(address, CurrentDevice().dataFolder / file.localPath);
  } else {
    _listener.OnError(address, file.error);
  }
}

}  // namespace Tovalinka
