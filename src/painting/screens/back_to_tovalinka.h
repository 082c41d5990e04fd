// The button that leaves a game for the launcher.
#pragma once

#include "engine/scene/component.h"
#include "painting/names.h"

namespace Tintwork {

class BackToTovalinka : public Component {
 public:
  static void Describe(Type<BackToTovalinka>& type);

  void OnClick() const;
};

}  // namespace Tintwork
