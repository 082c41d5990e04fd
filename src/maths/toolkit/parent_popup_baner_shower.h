// Puts a game's own parental gate before a zone banner's page.
#pragma once

#include "maths/toolkit/dependency_object.h"
#include "promotion/brask_banner/parental_control.h"

namespace Vyx::Toolkit {

// Each game's UiController, which its root also registers under this type.
class IBannerGateHost {
 public:
  virtual ~IBannerGateHost() = default;

  // Opens a gate, and gives the event that it raises when it is passed.
  virtual Signal<>& OpenBannerGate() = 0;
};

class ParentPopupBanerShower : public DependencyObject, public BraskBanner::IParentalControl {
 public:
  static void Describe(Type<ParentPopupBanerShower>& type);

  // Asks the banner module, if there is one, for a banner behind a new adapter.
  static void ShowBanner();

  void ShowParentalControl() override;

  Ref<IBannerGateHost> UiController;

 private:
  void OnAgeConfirmed() { AgeConfirmed.Raise(); }
};

}  // namespace Vyx::Toolkit
