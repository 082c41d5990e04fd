// The cross-promotion module's one component. It keeps its banners current by itself, from its creation and at every
// resume; ShowBannerIfPossible shows at most one ad, within the ad server's limits.
#pragma once

#include <memory>
#include <vector>

#include "promotion/vyx_banner/banner_storage.h"
#include "promotion/vyx_banner/external_ad_network.h"
#include "promotion/vyx_banner/frequency_settings.h"
#include "promotion/vyx_banner/show_limits.h"

namespace VyxBanner {

// Passes on what happens to an ad as signals, and holds one timer each for banners, videos and
// external ads beside the shared frequency settings and show statistics. The parental control
// given to ShowBannerIfPossible is also a parameter of the banner-or-video path and of the setup
// step, but not of the external path.
class VyxBannerMain : public Component {
 public:
  static void Describe(Type<VyxBannerMain>& type);
  // Creates nothing: it hands back whatever _instance holds at the time of the call.
  static Ref<VyxBannerMain> Instance() { return _instance; }

  bool ShowBannerIfPossible(const std::shared_ptr<IParentalControl>& parentalControl);
  bool CanShowAnything();

  Ref<Node> BannerTemplate;
  Signal<> InternetNotReachable;
  Signal<> BannerClosed;
  Signal<> PageOpened;
  Signal<const std::string&> BannerShown;
  Signal<const std::string&, Node&> BannerShownRef;

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  void Init();
  void TryToFindExternalNetwork();
  void UpdateBanners();
  void OnFrequencyReceived(const FrequencySettings& settings);

  bool TryToShowExternal();
  bool TryToShowBannerOrVideo(const std::shared_ptr<IParentalControl>& parentalControl);
  bool CanShowExternal();
  bool CanShowBanner();
  bool CanShowVideo();
  std::unique_ptr<Banner> PickBannerToShow(bool canShowBanner, bool canShowVideo);
  // The timer comes in by reference, so one routine can serve both _bannerTimer and _videoTimer.
  bool SetupBannerAndShowIfPossible(Banner& banner, BannerTimer& bannerTimer,
                                    const std::shared_ptr<IParentalControl>& parentalControl);
  Node& InstantiateBannerTemplate();

  void OnBannerClosed() { BannerClosed.Raise(); }
  void OnPageOpened() { PageOpened.Raise(); }
  void OnInternetNotReachable() { InternetNotReachable.Raise(); }
  void OnExternalAdShown();
  // Raises the same signal as OnBannerClosed, so a listener cannot tell from it which kind of ad
  // ended.
  void OnExternalAdClosed() { BannerClosed.Raise(); }

  static inline Ref<VyxBannerMain> _instance;

  BannerStorage _storage;
  // Each banner lives behind its own pointer, so a reference to an open one stays good when the
  // vector grows.
  std::vector<std::unique_ptr<Banner>> _banners;  // an earlier one may still be open
  BannerTimer _bannerTimer;
  BannerTimer _videoTimer;
  FrequencySettings _frequencySettings;
  ShowStats _showStats;
  Ref<IExternalAdvertisingNetwork> _external;
  BannerTimer _externalTimer;
  Ref<Node> _bannerRoot;
  bool _disableAdOnFirstRun = true;
};

}  // namespace VyxBanner
