#include "launcher/menu/parental_promo.h"

#include "engine/core/type.h"
#include "launcher/menu/parental_popup_quov.h"

namespace Tovalinka {

void ParentalPromo::Describe(Type<ParentalPromo>& type) {
  type.Inject("UiControllerQuov", &ParentalPromo::_uiController);
}

// A banner that is closed while the gate is up has disconnected by the time it is passed.
void ParentalPromo::ShowParentalControl() {
  _uiController->ShowParental().Succeeded.Connect(*this, [this] { AgeConfirmed.Raise(); });
}

}  // namespace Tovalinka
