#include "painting/screens/back_to_tovalinka.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "launcher/shell/tovalinka_shared.h"
#include "painting/screens/loader.h"

namespace Tintwork {

void BackToTovalinka::Describe(Type<BackToTovalinka>& type) { type.Method("OnClick", &BackToTovalinka::OnClick); }

// Not while the game's loader brings a scene: it would come after the clean-up, under the launcher's cover for good.
void BackToTovalinka::OnClick() const {
  if (const Ref<Loader> loader = Loader::Registered(); loader && loader->IsLoading()) return;
  Tovalinka::TovalinkaShared::Instance().LoaderManager()->ShowLoading();
  LoadScene(Tovalinka::kCleanScene);
}

}  // namespace Tintwork
