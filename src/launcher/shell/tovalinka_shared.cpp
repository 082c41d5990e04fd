/*
 * Hands out the loader, banner and review services. While one is not installed, its getter gives a
 * mock that only logs a warning, so callers can chain a call without a null check. The mock is not
 * stored, and a service installed later is found by the next call.
 */
#include "launcher/shell/tovalinka_shared.h"

#include "engine/core/log.h"

namespace Tovalinka {
namespace {

struct LoaderManagerMock : ILoaderManager {
  void ShowLoading() override { LogWarning("Not Emplement "); }
  void HideLoading() override { LogWarning("Not Emplement "); }
};

struct BannerManagerMock : IBannerManager {
  void ShowCrossPromo() override { LogWarning("Not Emplement ShowCrossPromo "); }
  void ShowVideo() override { LogWarning("Not Emplement ShowVideo "); }
};

struct ReviewManagerMock : IReviewShower {
  void ShowReview() override { LogWarning("ShowReview not emplemented"); }
};

}  // namespace

// Returned by value, so even a temporary mock lives until the caller's expression ends.
std::shared_ptr<ILoaderManager> TovalinkaShared::LoaderManager() const {
  return _loaderManager ? _loaderManager : std::make_shared<LoaderManagerMock>();
}

std::shared_ptr<IBannerManager> TovalinkaShared::BannerManager() const {
  return _bannerManager ? _bannerManager : std::make_shared<BannerManagerMock>();
}

std::shared_ptr<IReviewShower> TovalinkaShared::ReviewShower() const {
  return _reviewShower ? _reviewShower : std::make_shared<ReviewManagerMock>();
}

}  // namespace Tovalinka
