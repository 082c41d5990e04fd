// A message with an OK button, which slides in and out.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "launcher/menu/ui_controller_quov.h"

namespace Tovalinka {

class SystemPopup : public PopupQuov {
 public:
  static void Describe(Type<SystemPopup>& type);

  void CreateMessage(const std::string& title, const std::string& message);
  // Goes through the controller and does not call Hide directly, so that the popup also leaves the
  // stack.
  void ButtonHide() { _uiController->HidePopup(*this, true); }
  void Hide() override;

 protected:
  void OnStart() override;

 private:
  Tween SlideTo(float y);

  Ref<UiControllerQuov> _uiController;
  Ref<Text> _titleText;
  Ref<Text> _messageText;
  // The anchored heights at which the slides in and out end.
  float _showPosition = 0;
  float _hidePosition = 0;
  Ref<Button> _okButton;
  // The length of each slide, the same in both directions.
  float _time = 0.5f;
  // Set when the slide in completes; Hide reads it to choose between sliding out and vanishing.
  bool _shown = false;
};

}  // namespace Tovalinka
