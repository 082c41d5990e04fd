// Gives each new gesture a manipulator of its own, and registers a game's touch input with its container.
#pragma once

#include <memory>

#include "engine/core/log.h"
#include "foundation/scene_di/container.h"
#include "maths/toolkit/input_controller.h"

namespace Vyx::Toolkit {

template <class Manipulator>
class ObjectManipulatorFactory : public Object {
 public:
  explicit ObjectManipulatorFactory(Container& container) : _container(container) {}

  std::shared_ptr<Manipulator> CreateManipulator() const { return _container->Resolve<Manipulator>(); }

 private:
  Ref<Container> _container;
};

template <class Manipulator>
void RegisterTouchInput(Container& container) {
  using Factory = ObjectManipulatorFactory<Manipulator>;
  container.RegisterInstance<Factory>(std::make_shared<Factory>(container));
  container.RegisterSingleton<IInputController, InputController>();
  container.RegisterType<Manipulator>();
  LogInfo("Using native touches");
  container.RegisterSingleton<ITouchProvider, NativeTouchProvider>();
}

}  // namespace Vyx::Toolkit
