// A button of the parental gate, which times how long it is held.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "launcher/names.h"

namespace Tovalinka {

class ParentPopupButton : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(Type<ParentPopupButton>& type);

  Ref<engine::Button> Button() const { return _button; }
  // The prompt that asks for this button.
  std::string PopupText() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Signal<> TimeComplete;
  Signal<ParentPopupButton&> PointerDown;
  Signal<ParentPopupButton&> PointerUp;
  Signal<ParentPopupButton&> PointerExit;

 private:
  Ref<engine::Button> _button;
  std::string _locKey;
  float _timerTime = 2;
  ScopedTask _timer;
};

}  // namespace Tovalinka
