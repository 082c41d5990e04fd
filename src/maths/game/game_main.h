// The composition root: fills the injection container with the scene's objects, and steps the touch input.
#pragma once

#include <memory>

#include "maths/names.h"
#include "maths/toolkit/input_controller.h"

namespace SceneDI {
class SceneObjectBuilder;
}

namespace Vyx::Arithmetic {

class GameMain : public Component {
 public:
  static void Describe(Type<GameMain>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { _inputController->Update(); }
  void OnSceneLoaded(const std::string& scene) override;

 private:
  std::shared_ptr<SceneObjectBuilder> _container;
  Ref<IInputController> _inputController;
};

}  // namespace Vyx::Arithmetic
