#include "launcher/shell/dont_destroy.h"

#include "engine/core/garbage.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"
#include "launcher/loading/special_object_manager.h"
#include "launcher/menu/ui_controller_quov.h"
#include "launcher/shell/object_cross_game_saver.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tovalinka {

void DontDestroyQuov::OnCreate() { KeepAcrossLoads(GetNode()); }

void DontDestroyCleaner::Describe(Type<DontDestroyCleaner>& type) {
  type.Field("_saveByNameList", &DontDestroyCleaner::_saveByNameList);
}

Task<> DontDestroyCleaner::Clean() {
  // The loading overlay is among what goes. Cleaning after the frame is drawn leaves no blank one before the
  // launcher's.
  co_await EndOfFrame();
  for (const auto& root : Use<Scenes>().Roots()) {
    const bool saved = root->Get<ObjectCrossGameSaver>() || std::ranges::count(_saveByNameList, root->name) > 0;
    if (root->IsActive() && !saved) Destroy(root);
  }
  UiControllerQuov::ScreensStack() = {};
  UiControllerQuov::IgnoreHWButton() = false;
  SpecialObjectManager::Instance().UnloadBundle();
  CollectGarbage();
  LoadScene(kLauncherScene);
}

}  // namespace Tovalinka
