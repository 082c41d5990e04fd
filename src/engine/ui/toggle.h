// A control that a tap turns on or off, showing one node for each state.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/call.h"
#include "engine/ui/control.h"

namespace engine {

class Toggle : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return _isOn; }
  // A change is reported like a tap's; ShowOn reports nothing.
  void SetOn(bool on);
  void ShowOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;

  Signal<bool> changed;

 protected:
  void OnStart() override { ShowOn(_isOn); }

 private:
  bool _isOn = true;
  Ref<Node> _whenOn;
  Ref<Node> _whenOff;
  Calls _onChange;
};

}  // namespace engine
