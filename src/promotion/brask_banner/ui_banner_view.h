// Shows a zone banner with the interface toolkit.
#pragma once

#include "promotion/brask_banner/banner.h"
#include "promotion/common/banner_panel.h"

namespace BraskBanner {

class UiBannerView : public BannerPanel, public IBannerView {
 public:
  void Show(std::shared_ptr<Texture> picture) override;
  void Hide() override { Destroy(GetNode()); }

 protected:
  void OnCreate() override { ListenToBackKey(*this); }

 private:
  static Ref<Canvas> GetCanvas();
};

}  // namespace BraskBanner
