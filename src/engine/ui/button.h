// A control that acts when it is pressed and released.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/call.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  void OnPointerClick(const PointerEvent& event) override;

  Signal<> clicked;  // after the calls that content bound

 private:
  Calls _onClick;
};

}  // namespace engine
