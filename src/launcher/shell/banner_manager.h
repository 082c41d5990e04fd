// Starts the zone banner module with the language's zone, and passes the launcher's requests to both banner modules.
// It shares its node with the cross-promotion module.
#pragma once

#include "engine/scene/component.h"
#include "launcher/names.h"

namespace VyxBanner {
class VyxBannerMain;
}

namespace Tovalinka {

class BannerManager : public Component {
 public:
  // A zone banner, behind the parental gate.
  static void ShowPromo();
  // A cross-promotion banner or video, with no gate.
  static void ShowVideo();

 protected:
  void OnStart() override;

 private:
  static inline Ref<VyxBanner::VyxBannerMain> _bannerMain;
};

}  // namespace Tovalinka
