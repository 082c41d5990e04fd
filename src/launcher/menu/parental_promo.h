// Puts the launcher's parental gate before a zone banner's page. Made with MakeInjected.
#pragma once

#include "launcher/menu/ui_controller_quov.h"
#include "promotion/brask_banner/parental_control.h"

namespace Tovalinka {

class ParentalPromo : public Object, public BraskBanner::IParentalControl {
 public:
  static void Describe(Type<ParentalPromo>& type);

  void ShowParentalControl() override;

 private:
  Ref<UiControllerQuov> _uiController;
};

}  // namespace Tovalinka
