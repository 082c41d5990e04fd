// Reports a held button every frame and its release once, and scales it while it is held.
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

class ButtonListener : public Component, public PressHandler {
 public:
  static void Describe(Type<ButtonListener>& type);

  static void ResetButtonListener() { CountDownBtn = 0; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  static inline int CountDownBtn = 0;  // how many are held

  Signal<const PointerEvent&> BtnDown;
  Signal<const PointerEvent&> BtnUp;

 protected:
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  void ScaleTo(float scale);

  bool _pressed = false;
  std::optional<PointerEvent> _currentEvent;
  float _maxScale = 1;
  bool _isMultiTouch = false;
};

// Marks a progress bar's node.
class ProgressBar : public Component {};

}  // namespace Tovalinka
