// Turns the device's keys into events.
#pragma once

#include "engine/input/input.h"
#include "foundation/engine_support/names.h"
#include "foundation/scene_di/dependent.h"
#include "foundation/scene_di/scene_object.h"

namespace Vyx::Engine::Platform {

// The keys are polled in OnUpdate, so no signal comes while updates don't run. The checks are
// independent of each other: two keys that go down in the same update raise both signals, back
// before home before menu.
class AndroidHardwareButtonManager : public SceneDI::SceneObject, public SceneDI::IDependent {
 public:
  static constexpr Key BackButtonKey = Key::Back;
  static constexpr Key HomeButtonKey = Key::Home;
  static constexpr Key MenuButtonKey = Key::Menu;

  // Nothing to set up or release, as the input service is fetched afresh at each update.
  void OnInjected() override {}
  void OnDispose() override {}

  Signal<> BackButtonDown;
  Signal<> HomeButtonDown;
  Signal<> MenuButtonDown;

 protected:
  void OnUpdate() override {
    const auto& input = Use<Input>();
    if (input.KeyWentDown(BackButtonKey)) BackButtonDown.Raise();
    if (input.KeyWentDown(HomeButtonKey)) HomeButtonDown.Raise();
    if (input.KeyWentDown(MenuButtonKey)) MenuButtonDown.Raise();
  }
};

}  // namespace Vyx::Engine::Platform
