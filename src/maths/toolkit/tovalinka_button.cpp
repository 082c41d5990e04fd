/*
 * Asks for the launcher's loading view and then loads the clean scene; LoadTovalinka is registered
 * by name so that scene data can refer to it.
 */
#include "maths/toolkit/tovalinka_button.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Vyx::Toolkit {

void TovalinkaButton::Describe(Type<TovalinkaButton>& type) {
  type.Method("LoadTovalinka", &TovalinkaButton::LoadTovalinka);
}

void TovalinkaButton::LoadTovalinka() {
  Tovalinka::TovalinkaShared::Instance().LoaderManager()->ShowLoading();
  LoadScene(CleanScene);
}

}  // namespace Vyx::Toolkit
