/*
 * Fetches a file into memory and writes it out in one go when the request is done. Start creates
 * the request, and Update, called from the loader's loop, compares it with the last known state
 * and reports the difference. Pause and Resume change only the state, which Update checks before
 * it takes the response.
 */
#include "launcher/downloader/download_file_info_web.h"

#include "engine/storage/files.h"
#include "foundation/generic/action_extensions.h"
#include "foundation/generic/errors.h"
#include "launcher/downloader/url.h"

namespace Tovalinka {

DownloadFileInfoWeb::DownloadFileInfoWeb(std::string url, const std::filesystem::path& destinationFolder)
    : _url(std::move(url)) {
  // The qualifier is needed because the Url method hides the struct's name here.
  const auto parsed = Tovalinka::Url::Parse(_url);
  if (!parsed) throw FormatError(fmt::format("'{}' is not an absolute address", _url));
  _localPath = destinationFolder / parsed->FileName();
}

void DownloadFileInfoWeb::Start() {
  _state = DownloadState::Downloading;
  _request = std::make_unique<Transfer>(WebRequest{.address = _url, .sizeLimit = INT32_MAX});
}

void DownloadFileInfoWeb::Pause() {
  if (_state == DownloadState::Downloading) _state = DownloadState::Paused;
}

void DownloadFileInfoWeb::Resume() {
  if (_state == DownloadState::Paused) _state = DownloadState::Downloading;
}

void DownloadFileInfoWeb::Update(const IDownloader& downloader) {
  // The callback is copied, because it may clear its own slot. It may also stop this file.
  const auto report = [this](auto callback, auto value) { ActionExtensions::Dispatch(callback, *this, value); };

  if (_request && _request->Progress() != _progress)
    report(downloader.ProgressChanged, _progress = _request->Progress());
  // Checks the request again, because the progress callback above may have stopped the file.
  if (!_request || _state != DownloadState::Downloading || !_request->IsDone()) return;

  // Emptying the slot first means the end is reported once; the temporary keeps the transfer alive
  // until Store returns.
  Store(std::exchange(_request, nullptr)->Response());
  if (_state == DownloadState::Failed) return report(downloader.DownloadFailed, _error);
  report(downloader.ProgressChanged, _progress = 1);
  report(downloader.DownloadSucceded, _localPath.string());
}

void DownloadFileInfoWeb::Store(const WebResponse& response) {
  // Failure is assumed first, so both the early return and a failed write leave it standing.
  _state = DownloadState::Failed;
  _error = response.error;
  if (!response.Succeeded()) return;
  try {
    WriteFile(_localPath, response.body);
    _totalBytes = std::ssize(response.body);
    _state = DownloadState::Succeeded;
  } catch (const std::filesystem::filesystem_error& error) {
    _error = error.what();
  }
}

}  // namespace Tovalinka
