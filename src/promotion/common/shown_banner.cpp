/*
 * Ties a banner to its view from Attach to Close. Whether _view is set is the state that tells an
 * open banner from a closed one, and work that resumes late tests it before going on. What a tap
 * or a confirmation leads to is left to the derived class.
 */
#include "promotion/common/shown_banner.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/worker.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace Promotion {

void ShownBanner::Attach(Ref<BannerView> view, std::shared_ptr<ParentalCheck> parentalControl) {
  if (!view) throw std::runtime_error("Can't find BannerView component");
  _view = view;
  _view->BannerClicked.Connect(*this, [this] { Tap(); });
  _view->CloseClicked.Connect(*this, [this] { CloseClicked(); });
  _parentalControl = std::move(parentalControl);
  if (!_parentalControl) return;
  _parentalControl->AgeConfirmed.Connect(*this, [this] {
    if (IsOpen()) OnAgeConfirmed();  // the view may have gone with its scene
  });
}

Task<> ShownBanner::LoadPictureAndShow(std::filesystem::path picture) {
  LogInfo("{}Downloading banner picture from: file://{}", _logPrefix, picture.string());
  std::shared_ptr<Texture> texture;
  try {
    // Only reading and decoding run on the worker, on a copy of the path; the texture is made from
    // the result afterwards.
    texture = Texture::FromImage(co_await ComputeOnWorker([picture] { return Image::Decode(ReadFile(picture)); }));
  } catch (const std::exception& error) {
    co_return LogWarning("{}Can't download picture: {}", _logPrefix, error.what());
  }
  // Close may have run during the wait, and then there is no view left to show the picture on.
  if (!IsOpen()) co_return;
  LogInfo("{}Picture successfully downloaded", _logPrefix);
  // The hook runs while _view is still needed by the next line, so it must not close the banner.
  OnPictureShown();
  _view->Show(std::move(texture));
}

bool ShownBanner::AcceptTap() {
  LogInfo("{}Tap", _logPrefix);
  if (CurrentPlatform().IsNetworkReachable()) return true;
  LogInfo("{}Internet not reachable", _logPrefix);
  InternetNotReachable.Raise();
  return false;
}

void ShownBanner::Close() {
  LogInfo("{}Closing banner", _logPrefix);
  // Emptied before anything else, so that a Close called from Hide or by a listener of Closed
  // finds no view and returns. Closed is thus raised once for each Attach.
  const auto view = std::exchange(_view, nullptr);
  if (!view) return;
  view->BannerClicked.Disconnect(*this);
  view->CloseClicked.Disconnect(*this);
  if (_parentalControl) _parentalControl->AgeConfirmed.Disconnect(*this);
  view->Hide();
  Closed.Raise();
}

}  // namespace Promotion
