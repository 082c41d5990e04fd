/*
 * Shows one banner from its cached picture and follows it to a tap. The show is tracked once the
 * picture appears; a tap leads to the page directly or by way of the parental control.
 */
#include "promotion/brask_banner/banner.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "promotion/brask_banner/picture_cache.h"
#include "promotion/common/servers.h"

namespace BraskBanner {

bool Banner::IsPictureInCache() const { return PictureCache::GetPathByFilename(_bannerInfo.Filename()).has_value(); }

void Banner::Show(std::shared_ptr<IParentalControl> parentalControl, Node& bannerInstance) {
  Attach(bannerInstance.GetInChildren<IBannerView>(), std::move(parentalControl));
  Start(*this, LoadPictureAndShow(PictureCache::GetFilePath(_bannerInfo.Filename())));
}

void Banner::Tap() {
  // Without a parental control the page opens at once; with one, OnAgeConfirmed opens it.
  if (AcceptTap()) _parentalControl ? _parentalControl->ShowParentalControl() : OpenDestPage();
}

void Banner::OpenDestPage() {
  SendClickStatistics();
  CurrentPlatform().OpenAddress(_bannerInfo.Curl);
  PageOpened.Raise();
  Close();
}

// Tied to the app and not to the banner, so closing does not cut the request short.
void Banner::SendShowStatistics() const { Start(AppLifetime(), SendStatisticsRoutine(_bannerInfo.Surl)); }

void Banner::SendClickStatistics() const { Start(AppLifetime(), SendStatisticsRoutine(_bannerInfo.Turl)); }

// Static, with its own copy of the address, so it can outlast the banner.
Task<> Banner::SendStatisticsRoutine(std::string trackingUrl) {
  LogInfo("Sending tracking request: {}", trackingUrl);
  const WebResponse response = co_await GetAnswer(trackingUrl);
  if (!response.error.empty()) co_return LogError("Error sending tracking request: {}", response.error);
  LogInfo("Sending tracking request succeeded");
}

}  // namespace BraskBanner
