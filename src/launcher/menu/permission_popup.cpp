/*
 * The OK button runs the action that the popup's creator supplied and then destroys the popup.
 * OnDeny swaps the default text for the one shown after a refusal.
 */
#include "launcher/menu/permission_popup.h"

#include "engine/core/type.h"

namespace Tovalinka {

void PermissionPopup::Describe(Type<PermissionPopup>& type) {
  type.Field("_okButton", &PermissionPopup::_okButton)
      .Field("_defaultText", &PermissionPopup::_defaultText)
      .Field("_denyText", &PermissionPopup::_denyText);
}

void PermissionPopup::OnStart() {
  _okButton->clicked.Connect(*this, [this] { RequestPermission(); });
}

void PermissionPopup::RequestPermission() {
  // Calling an empty std::function would throw, so without an action the popup just closes.
  if (RequestPermissionAction) RequestPermissionAction();
  Destroy(GetNode());
}

void PermissionPopup::OnDeny() {
  _defaultText->SetActive(false);
  _denyText->SetActive(true);
}

}  // namespace Tovalinka
