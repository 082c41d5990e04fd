// Buttons that act on the whole scene. None of them does anything once the scene is being left.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "painting/names.h"

namespace Tintwork {

// Also hears the back key.
class GoToMainMenuButton : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
};

class Restart : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

class Save : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Tintwork
