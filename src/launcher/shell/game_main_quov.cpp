/*
 * Sets the launcher up in two steps: creation builds the container with its scene objects, and
 * start adds the analytics adapters and installs the real services in the bridge.
 */
#include "launcher/shell/game_main_quov.h"

#include "foundation/scene_di/scene_object_builder.h"
#include "launcher/loading/bundle_loader.h"
#include "launcher/menu/music_controller.h"
#include "launcher/shell/shared_wrappers.h"
#include "launcher/shell/stat_sender.h"

namespace Tovalinka {

// The low order puts this ahead of the other components. UiControllerQuov calls the bridge in its
// own OnStart and must find the wrappers there, not the mocks.
void GameMainQuov::Describe(Type<GameMainQuov>& type) { type.Order(-100); }

void GameMainQuov::OnCreate() {
  _container = SceneObjectBuilder::Create();
  _container->RegisterInstance<Container>(*_container)
      .RegisterSceneObject<BundleLoader>("BundleLoader")
      .RegisterSceneObject<UiControllerQuov>("UiRootQuov")
      .RegisterSceneObject<MusicController>("MusicController")
      .RegisterSingleton<IDiskUtils, AndroidDiskUtils>();
}

void GameMainQuov::OnStart() {
  StatSender::Instance().Add(std::make_shared<AppMetricaAdapter>());
  StatSender::Instance().Add(std::make_shared<GameAnalyticsAdapter>());

  TovalinkaShared& bridge = TovalinkaShared::Instance();
  bridge.InitReviewShower(std::make_shared<ReviewWrapper>());
  bridge.InitBannerManager(std::make_shared<BannerManagerWrapper>());
  bridge.InitLoaderManager(std::make_shared<LoaderManagerWrapper>());
}

// Runs for whichever scene was loaded; the name is not looked at.
void GameMainQuov::OnSceneLoaded(const std::string&) { SceneDependentCache::Clear(); }

}  // namespace Tovalinka
