// The bridge through which games reach the launcher: `TovalinkaShared::Instance().LoaderManager()->ShowLoading()`.
// Until the launcher installs a service, a stand-by answers with a warning, so a scene opened on its own still runs.
#pragma once

#include <memory>

#include "engine/core/service.h"
#include "launcher/names.h"

namespace Tovalinka {

class ILoaderManager {
 public:
  virtual ~ILoaderManager() = default;
  virtual void ShowLoading() = 0;
  virtual void HideLoading() = 0;
};

class IBannerManager {
 public:
  virtual ~IBannerManager() = default;
  virtual void ShowCrossPromo() = 0;
  virtual void ShowVideo() = 0;
};

class IReviewShower {
 public:
  virtual ~IReviewShower() = default;
  virtual void ShowReview() = 0;
};

// A game leaves by showing the loading overlay and loading the clean-up scene, which loads the launcher's.
inline constexpr auto kCleanScene = "_CleanScene";
inline constexpr auto kLauncherScene = "Tovalinka";

class TovalinkaShared : public Service {
 public:
  static TovalinkaShared& Instance() { return Use<TovalinkaShared>(); }

  // Never null.
  std::shared_ptr<ILoaderManager> LoaderManager() const;
  std::shared_ptr<IBannerManager> BannerManager() const;
  std::shared_ptr<IReviewShower> ReviewShower() const;

  void InitLoaderManager(std::shared_ptr<ILoaderManager> loaderManager) { _loaderManager = std::move(loaderManager); }
  void InitBannerManager(std::shared_ptr<IBannerManager> bannerManager) { _bannerManager = std::move(bannerManager); }
  void InitReviewShower(std::shared_ptr<IReviewShower> reviewShower) { _reviewShower = std::move(reviewShower); }

 private:
  std::shared_ptr<IBannerManager> _bannerManager;
  std::shared_ptr<IReviewShower> _reviewShower;
  std::shared_ptr<ILoaderManager> _loaderManager;
};

}  // namespace Tovalinka
