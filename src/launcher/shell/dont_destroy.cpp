/*
 * Clears a game away and returns to the launcher. The order in ClearGameAway matters: the game's
 * nodes go before the package is unloaded, and garbage is collected before the launcher's scene is
 * loaded.
 */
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

void DestroyUnsavedRoots(const std::vector<std::string>& savedNames, const Node* spared) {
  for (const auto& root : Use<Scenes>().Roots()) {
    // Either the marker component or a listed name is enough to save a root. Inactive roots are
    // left alone as well.
    const bool saved = root->Get<ObjectCrossGameSaver>() || std::ranges::count(savedNames, root->name) > 0;
    if (root->IsActive() && !saved && root.Get() != spared) Destroy(root);
  }
}

void ClearGameAway(const std::vector<std::string>& savedNames) {
  DestroyUnsavedRoots(savedNames);
  // These two live in a service and outlast the game's nodes. Left as they were, the game's
  // actions would still answer the back key in the launcher, or the key would stay dead.
  UiControllerQuov::ScreensStack() = {};
  UiControllerQuov::IgnoreHWButton() = false;
  SpecialObjectManager::Instance().UnloadBundle();
  CollectGarbage();
  LoadScene(kLauncherScene);
}

Task<> DontDestroyCleaner::Clean() {
  // The loading overlay is among what goes. Cleaning after the frame is drawn leaves no blank one before the
  // launcher's.
  co_await EndOfFrame();
  ClearGameAway(_saveByNameList);
}

}  // namespace Tovalinka
