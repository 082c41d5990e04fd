// The parental gate: an adult holds the one button that the text names. Any other press, or a release, closes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

class ParentalButton : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(Type<ParentalButton>& type);

  Ref<engine::Button> Button() const { return _button; }
  std::string PopupText() const;
  void OnPopupHide();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { Release(); }
  void OnPointerUp(const PointerEvent&) override { Release(); }

  Signal<> TimeComplete;
  std::function<void()> OnWrongButtonDown;
  std::function<void()> OnRightButtonUp;
  bool IsPoinerDown = false;

 private:
  void Release();

  Ref<engine::Button> _button;
  std::string _locKey;
  float _timerTime = 2;
  ScopedTask _timer;
};

class ParentControlPopup : public FsmPopup {
 public:
  static void Describe(Type<ParentControlPopup>& type);

  void Hide() override;
  void HideAndShowSettings() const { Send("HideAndShowSettings"); }
  void ShowSettingsPopupByFsm() const { UiController->HideParentPopupAndShowSettings(); }

  Ref<Arithmetic::UiController> UiController;
  // Someone listens only to a banner's gate; any other opens the settings.
  Signal<> Succes;

 protected:
  void OnStart() override;

 private:
  void OnTimeComplete() const;

  Ref<Text> _text;
  Ref<UiImage> _faderImage;
  std::vector<Ref<ParentalButton>> _buttons;
};

}  // namespace Vyx::Arithmetic
