/*
 * Takes one banner from its cached files to its closing: a video if it has one, then the picture,
 * then a tap that leads to the page, through the parental check when there is one. Show starts
 * this sequence, and taps arrive later through the view's signals. Reports run as tasks of the
 * app's lifetime, so closing the banner does not end them.
 */
#include "promotion/vyx_banner/banner.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/video/movie_player.h"
#include "promotion/common/servers.h"
#include "promotion/vyx_banner/picture_cache.h"

namespace VyxBanner {

bool Banner::IsLoaded(const BannerInfo& info) {
  return (!info.VideoUrl || PictureCache::GetPathByFilename(info.VideoFilename())) &&
         PictureCache::GetPathByFilename(info.ImageFilename());
}

void Banner::Show(std::shared_ptr<IParentalControl> parentalControl, Node& bannerInstance) {
  if (!IsBannerLoaded()) throw std::runtime_error("banner not loaded to cache, skipping");
  // Attach has to come before Present, because LoadPictureAndShow gives up on a banner that has no
  // view.
  Attach(bannerInstance.GetInChildren<IBannerView>(), std::move(parentalControl));
  Start(*this, Present(bannerInstance));
}

Task<> Banner::Present(Ref<Node> bannerInstance) {
  if (IsVideo()) {
    bannerInstance->SetActive(false);  // so that it hears no touch or key meant for the video
    co_await PlayVideo();
    // The node may have gone while the video played.
    if (!bannerInstance) co_return;
    bannerInstance->SetActive(true);
  }
  co_await LoadPictureAndShow(PictureCache::GetFilePath(_bannerInfo.ImageFilename().value_or("")));
}

Task<> Banner::PlayVideo() const {
  const auto path = PictureCache::GetFilePath(_bannerInfo.VideoFilename().value_or(""));
  LogInfo("[Banner] Showing video from: file://{}", path.string());
  co_await PlayMovie(path);
}

void Banner::Tap() {
  if (!AcceptTap()) return;
  // Sent before the parental check, so a tap counts even if nobody confirms; the redirect is sent
  // only once the page has been opened.
  SendClickStatistics();
  if (!_parentalControl) return OpenDestPage();
  LogInfo("[Banner] Opening parental control");
  _parentalControl->ShowParentalControl();
}

void Banner::OnAgeConfirmed() {
  LogInfo("[Banner] Age confirmed");
  OpenDestPage();
}

void Banner::OpenDestPage() {
  // Disconnected first, so that a second confirmation cannot open the page again.
  if (_parentalControl) _parentalControl->AgeConfirmed.Disconnect(*this);
  const auto url = _bannerInfo.Url();
  if (!url) return LogWarning("[Banner] Can't open page {}", _bannerInfo.UrlString);
  LogInfo("[Banner] Opening page {}", *url);
  CurrentPlatform().OpenAddress(*url);
  SendRedirectStatistics();
  // Raised before Close, so listeners hear of the page before they hear Closed.
  PageOpened.Raise();
  Close();
}

void Banner::CloseClicked() {
  // OpenDestPage calls Close directly and not this method, so a banner left through its page does
  // not send the viewed report from here.
  Close();
  SendViewedStatistics();
}

void Banner::Report(UserAction action) const { Start(AppLifetime(), SendStats(Id(), action)); }

// Takes the id by value and uses no member, as the wait for a network can outlast the banner. The
// request is made once: a failure is logged and not repeated.
Task<> Banner::SendStats(std::string id, UserAction action) {
  co_await WaitForNetwork(30, "Internet is not reachable");
  const std::string url = BannerRequestBuilder::PutLogsUrl(id, action);
  const WebResponse response = co_await GetAnswer(url, "PUT");
  LogInfo("[Banner] PUT: {}", url);
  if (!response.error.empty()) co_return LogError("[Banner] Error sending tracking request: {}", response.error);
  LogInfo("[Banner] Sending tracking request succeeded");
}

}  // namespace VyxBanner
