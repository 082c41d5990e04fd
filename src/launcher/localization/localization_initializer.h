// Chooses the device's language at every load of the launcher, which undoes a switch made inside a game.
#pragma once

#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

class LocalizationInitializer : public Component {
 public:
  static void Describe(Type<LocalizationInitializer>& type);

 protected:
  void OnCreate() override;
};

}  // namespace Tovalinka
