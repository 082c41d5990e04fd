/*
 * Plays the part of an ad network with a box whose button closes it.
 */
#include "promotion/vyx_banner/external_ad_network.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"

namespace VyxBanner {

void ExternalAdNetwokStub::Init() { LogInfo("[Banner] External adnetwork stub inited"); }

bool ExternalAdNetwokStub::TryToShowAd() {
  // Only the first call makes a box; while it is up, further calls just raise Shown again.
  if (!std::exchange(_bannerVisible, true)) {
    _box = Instantiate(*Use<Scenes>().Template("banners/fake_banner"));
    _box->GetInChildren<Button>()->clicked.Connect(*this, [this] { Close(); });
  }
  Shown.Raise();
  return true;
}

void ExternalAdNetwokStub::Close() {
  _bannerVisible = false;
  Destroy(_box);
  Closed.Raise();
}

}  // namespace VyxBanner
