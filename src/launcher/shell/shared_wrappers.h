// The services that the launcher installs into the bridge. Each does nothing while its component is not in a scene.
#pragma once

#include "launcher/menu/game_loading_fader.h"
#include "launcher/rating/user_rating_starter.h"
#include "launcher/shell/banner_manager.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tovalinka {

class LoaderManagerWrapper final : public ILoaderManager {
 public:
  void ShowLoading() override;
  void HideLoading() override;

 private:
  Ref<GameLoadingFader> _gameLoadingFader;
};

class BannerManagerWrapper final : public IBannerManager {
 public:
  void ShowCrossPromo() override { BannerManager::ShowPromo(); }
  void ShowVideo() override { BannerManager::ShowVideo(); }
};

class ReviewWrapper final : public IReviewShower {
 public:
  void ShowReview() override;

 private:
  Ref<UserRatingStarter> _review;
};

}  // namespace Tovalinka
