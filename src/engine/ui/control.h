// The base of buttons, toggles and sliders. Its whole rectangle takes touches, and it answers one at once: it squeezes
// under the finger, springs back, and plays its sound.
#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Control : public UiElement, public PressHandler {
 public:
  static void Describe(Type<Control>& type);

  // Also asks the canvas groups above it.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  bool interactable = true;
  float pressScale = 0.9f;
  std::string sound;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void CheckSound(Reader& reader);

  bool _pressed = false;
  float _bounce = 1;
  float _bounceSpeed = 0;
};

}  // namespace engine
