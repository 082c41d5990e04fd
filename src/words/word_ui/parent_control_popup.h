// The parental gate: an adult holds the one button that the text names. Any other press closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/text.h"
#include "words/word_ui/popup.h"

namespace Vyx::Puzzle {

class ParentalButton : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(Type<ParentalButton>& type);

  std::string PopupText() const;
  void ResetTimer();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { ResetTimer(); }
  void OnPointerUp(const PointerEvent& event) override;

  Signal<> Succed;
  Signal<> Down;
  Signal<> Up;
  bool IsPoinerDown = false;

 protected:
  void OnUpdate() override;

 private:
  bool _timer = false;
  float _time = 0;
  std::string _locKey;
  float _clickTime = 2;
};

class ParentControlPopup : public BlockingPopup {
 public:
  static constexpr auto HidePopupAction = "HidePopup";
  static constexpr auto ShowSettingsPopup = "ShowSettingsPopup";

  static void Describe(Type<ParentControlPopup>& type);

  static void HidePopup();

  // Someone listens only to a banner's gate; any other opens the settings.
  Signal<> Succes;

 protected:
  void OnStart() override;

 private:
  void WrongButtonClick();
  void TargetButtonOnSucced() const;

  Ref<Text> _text;
  Ref<UiImage> _faderImage;
  std::vector<Ref<ParentalButton>> _buttons;
  Ref<ParentalButton> _targetButton;
};

}  // namespace Vyx::Puzzle
