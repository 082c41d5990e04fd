// One showing of a zone banner, with its tracking calls.
#pragma once

#include "promotion/brask_banner/banner_info.h"
#include "promotion/brask_banner/parental_control.h"
#include "promotion/common/shown_banner.h"

namespace BraskBanner {

class IBannerView : public BannerView {};

class Banner : public ShownBanner {
 public:
  explicit Banner(BannerInfo bannerInfo) : ShownBanner(""), _bannerInfo(std::move(bannerInfo)) {}

  const std::string& Id() const { return _bannerInfo.Id; }
  bool IsPictureInCache() const;

  // Throws when the node holds no view.
  void Show(std::shared_ptr<IParentalControl> parentalControl, Node& bannerInstance);
  void Tap() override;
  void OpenDestPage();

 private:
  static Task<> SendStatisticsRoutine(std::string trackingUrl);

  void OnAgeConfirmed() override { OpenDestPage(); }
  void OnPictureShown() override { SendShowStatistics(); }
  void SendShowStatistics() const;
  void SendClickStatistics() const;

  BannerInfo _bannerInfo;
};

}  // namespace BraskBanner
