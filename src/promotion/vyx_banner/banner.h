// One showing of a cross-promotion banner: its video if it has one, then its picture, and the reports on both.
#pragma once

#include "promotion/common/shown_banner.h"
#include "promotion/vyx_banner/banner_info.h"
#include "promotion/vyx_banner/banner_request_builder.h"
#include "promotion/vyx_banner/parental_control.h"

namespace VyxBanner {

class IBannerView : public BannerView {};

class Banner : public ShownBanner {
 public:
  explicit Banner(BannerInfo bannerInfo) : ShownBanner("[Banner] "), _bannerInfo(std::move(bannerInfo)) {}

  static bool IsLoaded(const BannerInfo& info);

  const std::string& Id() const { return _bannerInfo.Id; }
  bool IsVideo() const { return _bannerInfo.VideoUrl.has_value(); }
  bool IsBannerLoaded() const { return IsLoaded(_bannerInfo); }

  // Throws when the media are not cached, or the node holds no view.
  void Show(std::shared_ptr<IParentalControl> parentalControl, Node& bannerInstance);
  void Tap() override;
  void CloseClicked() override;
  void OpenDestPage();

 private:
  using UserAction = BannerRequestBuilder::UserAction;

  static Task<> SendStats(std::string id, UserAction action);

  Task<> Present(Ref<Node> bannerInstance);
  Task<> PlayVideo() const;
  void OnAgeConfirmed() override;
  void OnPictureShown() override { SendViewStatistics(); }
  void Report(UserAction action) const;
  void SendClickStatistics() const { Report(UserAction::Click); }
  void SendViewStatistics() const { Report(UserAction::View); }
  void SendRedirectStatistics() const { Report(UserAction::Redirect); }
  void SendViewedStatistics() const { Report(UserAction::Viewed); }

  BannerInfo _bannerInfo;
};

}  // namespace VyxBanner
