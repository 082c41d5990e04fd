#include "promotion/brask_banner/brask_banner_main.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "promotion/brask_banner/banner_metadata_downloader.h"

namespace BraskBanner {

void BraskBannerMain::Describe(Type<BraskBannerMain>& type) {
  type.Field("BannerTemplate", &BraskBannerMain::BannerTemplate);
}

void BraskBannerMain::OnCreate() {
  if (_instance) {
    LogWarning("BraskBannerMain instance already created");
    return Destroy(*this);
  }
  KeepAcrossLoads(GetNode());
  _instance = this;
}

void BraskBannerMain::Init(const std::string& zoneId, Ref<Node> preinstantiatedBanner) {
  _preinstantiatedBanner = preinstantiatedBanner;
  if (!BannerTemplate && !_preinstantiatedBanner) return LogWarning("Banner template is not set");
  LogInfo("Initializing banner system. ZoneID: {}", zoneId);
  // The new timer loads the stored countdown, which would otherwise miss the latest show.
  if (_bannerTimer) _bannerTimer->SaveState();
  _bannerTimer.reset();
  _config.emplace().UpdateConfig();
  _bannerTimer.emplace(*_config);
  BannerMetadataDownloader::StartDownload(zoneId, _storage.emplace());
}

std::optional<std::string> BraskBannerMain::ShowBannerIfPossible(std::shared_ptr<IParentalControl> parentalControl) {
  const auto refuse = [](const char* reason) {
    Log(LogLevel::Info, reason);
    return std::nullopt;
  };
  if (!_config || !_config->ShowBannerEnabled) return refuse("Show banners disabled");
  if (!_bannerTimer->TimeToShowBanner()) return refuse("Skip banner - show time not exceeded");
  auto picked = _storage->GetBannerToShow();
  if (!picked) return refuse("No banners to show");
  _bannerTimer->Reset();

  std::erase_if(_banners, [](const auto& banner) { return !banner->IsOpen(); });
  Banner& banner = *_banners.emplace_back(std::move(picked));
  std::string id = banner.Id();
  if (!Show(banner, std::move(parentalControl))) return std::nullopt;
  BannerShown.Raise(id);
  return id;
}

bool BraskBannerMain::Show(Banner& banner, std::shared_ptr<IParentalControl> parentalControl) {
  banner.Closed.Connect(*this, [this] { OnBannerClosed(); });
  banner.InternetNotReachable.Connect(*this, [this] { OnInternetNotReachable(); });
  banner.PageOpened.Connect(*this, [this] { OnPageOpened(); });
  const Ref<Node> instance = BannerTemplate ? Ref(Instantiate(*BannerTemplate)) : _preinstantiatedBanner;
  try {
    banner.Show(std::move(parentalControl), *instance);
    return true;
  } catch (const std::exception& error) {
    LogError("Exception: {}", error.what());
    if (BannerTemplate) Destroy(instance);
    return false;
  }
}

void BraskBannerMain::OnPause(bool paused) {
  if (_bannerTimer) paused ? _bannerTimer->OnDeactivate() : _bannerTimer->OnActivate();
}

void BraskBannerMain::OnDestroy() {
  if (_bannerTimer) _bannerTimer->SaveState();
}

}  // namespace BraskBanner
