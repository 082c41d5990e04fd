// Hands a provider's touches to a game's gesture driver. The composition root steps it once a frame.
#pragma once

#include "engine/scene/component.h"
#include "maths/toolkit/touch_provider.h"

namespace Vyx::Toolkit {

class IInputController {
 public:
  virtual ~IInputController() = default;

  virtual const std::vector<Touch>& Touches() const = 0;
  virtual void Update() = 0;
};

class InputController : public Object, public IInputController {
 public:
  static void Describe(Type<InputController>& type);

  const std::vector<Touch>& Touches() const override { return TouchProvider->Touches(); }
  void Update() override { TouchProvider->Update(); }

  Ref<ITouchProvider> TouchProvider;
};

}  // namespace Vyx::Toolkit
