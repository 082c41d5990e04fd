// The small things that the scene hangs on its buttons and labels.
#pragma once

#include <string>

#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

class HidePopupOnClick : public SceneObject {
 public:
  static void Describe(Type<HidePopupOnClick>& type);

  void OnClick() const { UiController->HideCurrentPopup(); }

  Ref<Arithmetic::UiController> UiController;
};

class ButtonStatsSender : public SceneObject {
 public:
  static void Describe(Type<ButtonStatsSender>& type);

  void OnClick() const;

 private:
  std::string _buttonName;
};

class ButtonPressSound : public Component {
 public:
  static void Describe(Type<ButtonPressSound>& type);

  void PlaySoundOnClick() const;
};

class VersionLable : public SceneObject {
 protected:
  void OnStart() override;
};

// Marks the button that leads to the parental gate.
class ShowParentPopup : public SceneObject {};

}  // namespace Vyx::Arithmetic
