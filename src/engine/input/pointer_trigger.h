// Turns the touches on a collider or an interface element into signals, and into calls that content binds.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/call.h"

namespace engine {

class PointerTrigger : public Component, public PressHandler {
 public:
  static void Describe(Type<PointerTrigger>& type);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> pressed;
  Signal<> released;
  Signal<> clicked;

 private:
  Calls _onDown;
  Calls _onUp;
  Calls _onClick;
};

}  // namespace engine
