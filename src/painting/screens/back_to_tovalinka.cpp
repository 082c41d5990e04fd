#include "painting/screens/back_to_tovalinka.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tintwork {

void BackToTovalinka::Describe(Type<BackToTovalinka>& type) { type.Method("OnClick", &BackToTovalinka::OnClick); }

void BackToTovalinka::OnClick() const {
  Tovalinka::TovalinkaShared::Instance().LoaderManager()->ShowLoading();
  LoadScene(Tovalinka::kCleanScene);
}

}  // namespace Tintwork
