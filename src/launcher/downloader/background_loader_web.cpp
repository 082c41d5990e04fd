/*
 * Polls the web downloads: the loop that Init starts updates each added file, which reports
 * through this object's callbacks.
 */
#include "launcher/downloader/background_loader_web.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "launcher/downloader/download_loop_host.h"

namespace Tovalinka {

void BackgroundLoaderWeb::Init() {
  LogInfo("Init... BackgroundLoaderWeb");
  _loop = DownloadLoopHost::StartLoop(LoopHostName, [this] {
    // Walks a copy, since a callback may add a download and so move the elements of the list.
    for (const auto& file : std::vector(_infos)) file->Update(*this);
  });
}

std::shared_ptr<IDownloadFileInfo> BackgroundLoaderWeb::AddDownload(const std::string& url) {
  return _infos.emplace_back(std::make_shared<DownloadFileInfoWeb>(url, CurrentDevice().dataFolder));
}

void BackgroundLoaderWeb::PauseAll() {
  for (const auto& file : _infos) file->Pause();
}

void BackgroundLoaderWeb::ResumeAll() {
  for (const auto& file : _infos) file->Resume();
}

}  // namespace Tovalinka
