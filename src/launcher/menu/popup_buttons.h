// The buttons that open the settings and close the top popup.
#pragma once

#include "launcher/menu/ui_controller_quov.h"

namespace Tovalinka {

class SettingsButton : public SceneObject {
 public:
  static void Describe(Type<SettingsButton>& type);

  void ShowParentPoup() const;

 private:
  Ref<UiControllerQuov> _uiController;
};

class CloseCurrentPopupButton : public SceneObject {
 public:
  static void Describe(Type<CloseCurrentPopupButton>& type);

  void CloseCurrentPopup() const;

 private:
  Ref<UiControllerQuov> _uiController;
};

}  // namespace Tovalinka
