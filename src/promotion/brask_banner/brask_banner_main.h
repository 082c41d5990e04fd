// The zone banner module's one component: Init starts it, and ShowBannerIfPossible asks it for a banner.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "promotion/brask_banner/banner_storage.h"
#include "promotion/brask_banner/banner_timer.h"

namespace BraskBanner {

class BraskBannerMain : public Component {
 public:
  static void Describe(Type<BraskBannerMain>& type);
  static Ref<BraskBannerMain> Instance() { return _instance; }

  // The second argument stands in when no BannerTemplate is set.
  void Init(const std::string& zoneId, Ref<Node> preinstantiatedBanner = nullptr);
  // Gives the shown banner's id. Without a parental control, a tap opens the page at once.
  std::optional<std::string> ShowBannerIfPossible(std::shared_ptr<IParentalControl> parentalControl);

  Ref<Node> BannerTemplate;
  Signal<> InternetNotReachable;
  Signal<> BannerClosed;
  Signal<> PageOpened;
  Signal<const std::string&> BannerShown;

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  bool Show(Banner& banner, std::shared_ptr<IParentalControl> parentalControl);
  void OnPageOpened() { PageOpened.Raise(); }
  void OnInternetNotReachable() { InternetNotReachable.Raise(); }
  void OnBannerClosed() { BannerClosed.Raise(); }

  static inline Ref<BraskBannerMain> _instance;

  std::optional<Config> _config;
  std::optional<BannerStorage> _storage;
  std::optional<BannerTimer> _bannerTimer;
  std::vector<std::unique_ptr<Banner>> _banners;  // an earlier one may still be open
  Ref<Node> _preinstantiatedBanner;
};

}  // namespace BraskBanner
