/*
 * Runs the banner system: it decides whether an ad may appear, which kind, and keeps count. At
 * creation and on each return from pause it asks for the frequency settings, and an enabling
 * answer sets the timers and starts the catalogue's download. A request to show tries the external
 * network first and then a banner or video of our own. Each of the three kinds has its own timer
 * and session count, which move only once an ad has really been shown.
 */
#include "promotion/vyx_banner/vyx_banner_main.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "promotion/vyx_banner/banner_info_downloader.h"
#include "promotion/vyx_banner/picture_cache.h"

namespace VyxBanner {
namespace {

// Lets a check log its reason and return false in one statement.
bool Refuse(const char* reason) {
  LogInfo("[Banner] {}", reason);
  return false;
}

}  // namespace

void VyxBannerMain::Describe(Type<VyxBannerMain>& type) {
  type.Field("BannerTemplate", &VyxBannerMain::BannerTemplate)
      .Field("_bannerRoot", &VyxBannerMain::_bannerRoot)
      .Field("_disableAdOnFirstRun", &VyxBannerMain::_disableAdOnFirstRun);
}

void VyxBannerMain::OnCreate() {
  if (_instance) {
    LogWarning("[Banner] VyxBannerMain instance already created");
    // Leaves before Init, so a second controller neither connects to the external network nor
    // starts downloads.
    return Destroy(*this);
  }
  _instance = this;
  KeepAcrossLoads(GetNode());
  Init();
  UpdateBanners();
  // Writes the mark that IsFirstRunGame reads: 0 on the first run and 1 on later ones.
  BannerUtils::GameHaveBeenStarted();
}

void VyxBannerMain::OnPause(bool paused) {
  if (!paused) UpdateBanners();
}

void VyxBannerMain::Init() {
  LogInfo("[Banner] Initializing banner system");
  if (!BannerTemplate) LogError("[Banner] Banner template not set!");
  PictureCache::Init();
  TryToFindExternalNetwork();
}

void VyxBannerMain::TryToFindExternalNetwork() {
  _external = FindFirst<IExternalAdvertisingNetwork>();
  if (!_external) return;
  IExternalAdvertisingNetwork& network = *_external;
  LogInfo("[Banner] Found external network: {}", TypeName(typeid(network)));
  network.Init();
  network.Shown.Connect(*this, [this] { OnExternalAdShown(); });
  network.Closed.Connect(*this, [this] { OnExternalAdClosed(); });
}

void VyxBannerMain::UpdateBanners() {
  // Without a server no settings arrive, and as they start out disabled, external ads stay off as
  // well.
  if (BannerRequestBuilder::Server().empty()) return;
  Start(*this, FrequencySettings::DownloadBannerFrequency(std::bind_front(&VyxBannerMain::OnFrequencyReceived, this)));
}

void VyxBannerMain::OnFrequencyReceived(const FrequencySettings& settings) {
  using Minutes = decltype(BannerTimer::Timeout);
  // Stored before the test, so that an answer which disables ads takes effect; the timers and the
  // catalogue then stay as they were.
  _frequencySettings = settings;
  LogInfo("[Banner] Frequency settings received: {}", settings.ToString());
  if (!settings.Enabled) return;
  // A new timeout counts from the next Reset on and does not move a show time that is already set.
  _bannerTimer.Timeout = Minutes(settings.IntervalBetweenBanners);
  _videoTimer.Timeout = Minutes(settings.IntervalBetweenVideos);
  _externalTimer.Timeout = Minutes(settings.IntervalBetweenExternals);
  // Started on the storage because the task keeps a reference to it.
  Start(_storage, BannerInfoDownloader::DownloadBannerInfo(_storage));
}

bool VyxBannerMain::ShowBannerIfPossible(const std::shared_ptr<IParentalControl>& parentalControl) {
  if (_disableAdOnFirstRun && BannerUtils::IsFirstRunGame()) {
    return Refuse("Ad disabled since the game is launched for the first time");
  }
  if (!_frequencySettings.Enabled) return Refuse("Ad disabled");
  // Our own banners get their turn only when the external network showed nothing.
  return TryToShowExternal() || TryToShowBannerOrVideo(parentalControl);
}

bool VyxBannerMain::CanShowAnything() {
  // Takes and stamps no banner. Each query draws a campaign priority anew, so a yes here does not
  // bind the later choice.
  return _frequencySettings.Enabled && (CanShowExternal() || CanShowVideo() || CanShowBanner());
}

bool VyxBannerMain::TryToShowExternal() {
  if (!_external) return Refuse("Can't find IExternalAdvertisingNetwork");
  if (!_externalTimer.TimeToShow()) return Refuse("Skip external ad - show time not exceeded");
  // With a maximum of 2, counts 0 and 1 pass and 2 is refused; a maximum of 0 allows none.
  if (_showStats.ExternalsShown >= _frequencySettings.MaxExternalsPerSession) {
    return Refuse("Display limit reached for external ad");
  }
  // Neither counts nor resets the timer; the network's Shown signal does both.
  return _external->TryToShowAd();
}

bool VyxBannerMain::TryToShowBannerOrVideo(const std::shared_ptr<IParentalControl>& parentalControl) {
  const bool canShowBanner = CanShowBanner();
  auto picked = PickBannerToShow(canShowBanner, CanShowVideo());
  // Can happen even when a check above said yes, since picking draws a priority again and may land
  // on a campaign with nothing loaded.
  if (!picked) return Refuse("No banners or video to show");
  // Closed banners are let go here, at the next attempt, rather than from inside their own
  // signals.
  std::erase_if(_banners, [](const auto& banner) { return !banner->IsOpen(); });
  Banner& banner = *_banners.emplace_back(std::move(picked));
  // A choice from both lists may yield either kind, so the timer is picked by what was actually
  // drawn.
  return SetupBannerAndShowIfPossible(banner, banner.IsVideo() ? _videoTimer : _bannerTimer, parentalControl);
}

bool VyxBannerMain::CanShowExternal() {
  return _external && _externalTimer.TimeToShow() &&
         _showStats.ExternalsShown < _frequencySettings.MaxExternalsPerSession && _external->CanShowAnything();
}

bool VyxBannerMain::CanShowBanner() {
  if (!_frequencySettings.Enabled) return Refuse("Show banners disabled");
  if (!_bannerTimer.TimeToShow()) return Refuse("Skip banner - show time not exceeded");
  if (_showStats.BannersShown >= _frequencySettings.MaxBannersPerSession) return Refuse("Banner display limit reached");
  return _storage.HasBannerToShow();
}

bool VyxBannerMain::CanShowVideo() {
  if (!_frequencySettings.Enabled) return Refuse("Show videos disabled");
  if (!_videoTimer.TimeToShow()) return Refuse("Skip video - show time not exceeded");
  if (_showStats.VideosShown >= _frequencySettings.MaxVideosPerSession) return Refuse("Banner video limit reached");
  return _storage.HasVideoToShow();
}

std::unique_ptr<Banner> VyxBannerMain::PickBannerToShow(bool canShowBanner, bool canShowVideo) {
  // Both lists are offered only when both kinds are due; otherwise the choice is limited to the
  // permitted one.
  if (canShowBanner) return canShowVideo ? _storage.GetVideoOrBannerToShow() : _storage.GetBannerToShow();
  return canShowVideo ? _storage.GetVideoToShow() : nullptr;
}

bool VyxBannerMain::SetupBannerAndShowIfPossible(Banner& banner, BannerTimer& bannerTimer,
                                                 const std::shared_ptr<IParentalControl>& parentalControl) {
  // Connected before Show, so that signals raised during it are heard.
  banner.Closed.Connect(*this, [this] { OnBannerClosed(); });
  banner.InternetNotReachable.Connect(*this, [this] { OnInternetNotReachable(); });
  banner.PageOpened.Connect(*this, [this] { OnPageOpened(); });
  Ref<Node> instance;
  try {
    instance = InstantiateBannerTemplate();
    banner.Show(parentalControl, *instance);
  } catch (const std::exception& error) {
    LogError("[Banner] Exception: {}", error.what());
    // A failed showing leaves the count and the timer alone, so another attempt may follow at
    // once.
    Destroy(instance);
    return false;
  }
  ++(banner.IsVideo() ? _showStats.VideosShown : _showStats.BannersShown);
  bannerTimer.Reset();
  // A copy, so the listeners' id does not depend on the banner, which a new showing started by one
  // of them could remove.
  const std::string id = banner.Id();
  BannerShown.Raise(id);
  BannerShownRef.Raise(id, *instance);
  return true;
}

Node& VyxBannerMain::InstantiateBannerTemplate() {
  LogInfo("[Banner] Instantiating template {} with root {}", BannerTemplate->name,
          _bannerRoot ? _bannerRoot->name : "");
  return Instantiate(*BannerTemplate, _bannerRoot.Get());
}

void VyxBannerMain::OnExternalAdShown() {
  // Driven by the network's signal, so the wait runs from when the ad is reported as shown.
  _externalTimer.Reset();
  ++_showStats.ExternalsShown;
}

}  // namespace VyxBanner
