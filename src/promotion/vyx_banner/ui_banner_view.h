// Shows a cross-promotion banner with the interface toolkit.
#pragma once

#include "promotion/common/banner_panel.h"
#include "promotion/vyx_banner/banner.h"

namespace VyxBanner {

class UiBannerView : public BannerPanel, public IBannerView {
 public:
  void Show(std::shared_ptr<Texture> picture) override;
  void Hide() override { Destroy(GetNode()); }

 protected:
  void OnCreate() override { ListenToBackKey(*this); }
  void OnUpdate() override;
};

}  // namespace VyxBanner
