// The parental gate: it names one of its buttons in writing, and passes whoever holds that one long enough.
#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "launcher/menu/parent_popup_button.h"
#include "launcher/menu/ui_controller_quov.h"

namespace Tovalinka {

class ParentalPopupQuov : public PopupQuov {
 public:
  static void Describe(Type<ParentalPopupQuov>& type);

  void Hide() override;

  Signal<> Succeeded;
  // Whether it guards a link or a banner. Otherwise it leads to the settings.
  bool ShowBanner = false;

 protected:
  void OnStart() override;

 private:
  void CheckButtons(Reader& reader);
  void Fail();
  void Pass();

  Ref<UiControllerQuov> _uiController;
  std::vector<Ref<ParentPopupButton>> _buttons;
  Ref<Text> _text;
  Ref<ParentPopupButton> _targetButton;
  bool _showSettings = false;
};

}  // namespace Tovalinka
