// Starts the zone banners, and shows one behind the game's own parental gate.
#pragma once

#include "engine/scene/component.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class BannerManager : public Component {
 public:
  static void InitBanners();
  static void ShowBanner();

 protected:
  void OnStart() override;
};

}  // namespace Vyx::Arithmetic
