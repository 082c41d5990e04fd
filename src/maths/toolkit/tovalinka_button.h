// Leaves a game for the launcher.
#pragma once

#include "engine/scene/component.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

class TovalinkaButton : public Component {
 public:
  static constexpr auto CleanScene = "_CleanScene";

  static void Describe(Type<TovalinkaButton>& type);

  void LoadTovalinka();
};

}  // namespace Vyx::Toolkit
