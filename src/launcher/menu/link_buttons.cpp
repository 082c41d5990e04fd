/*
 * On start each button switches its node off if its address is empty, and a click looks the
 * address up again before opening it. AppsButton and QuovButton connect to their own Button, while
 * the privacy and support buttons offer a method for content to bind.
 */
#include "launcher/menu/link_buttons.h"

#include "engine/core/type.h"
#include "launcher/localization/localization.h"
#include "launcher/menu/parental_popup_quov.h"
#include "launcher/shell/addresses.h"

namespace Tovalinka {
namespace {

// It only hides: an address that is set after the button's OnStart does not bring the button back.
void HideWithout(const std::string& address, Node& button) {
  if (address.empty()) button.SetActive(false);
}

// The table may give each language its own page; the settings file gives one for all.
std::string PrivacyAddress() {
  const std::string localized = Localization::Get("SETTINGS_PRIVACY_POLICY_LINK");
  return localized.empty() ? Addresses::PrivacyPolicy() : localized;
}

}  // namespace

void AppsButton::OnStart() {
  HideWithout(Addresses::Site(), GetNode());
  Require<Button>().clicked.Connect(*this, [] { Addresses::Open(Addresses::Site()); });
}

void ButtonPrivacy::Describe(Type<ButtonPrivacy>& type) { type.Method("OpenUrl", &ButtonPrivacy::OpenUrl); }

void ButtonPrivacy::OnStart() { HideWithout(PrivacyAddress(), GetNode()); }

// The address is looked up afresh and not kept from OnStart, so it follows the current localized
// text.
void ButtonPrivacy::OpenUrl() const { Addresses::Open(PrivacyAddress()); }

void ButtonSupport::Describe(Type<ButtonSupport>& type) { type.Method("MailTo", &ButtonSupport::MailTo); }

void ButtonSupport::OnStart() { HideWithout(Addresses::SupportMail(), GetNode()); }

void ButtonSupport::MailTo() const { Addresses::Open(Addresses::SupportMail()); }

void QuovButton::Describe(Type<QuovButton>& type) { type.Inject("UiControllerQuov", &QuovButton::_uiController); }

void QuovButton::OnStart() {
  HideWithout(Addresses::SiblingApp(), GetNode());
  Require<Button>().clicked.Connect(*this, [this] {
    // The link waits for the gate's Succeeded signal. A gate that is failed or closed does not
    // raise it, so nothing opens.
    _uiController->ShowParental().Succeeded.Connect(*this, [] { Addresses::Open(Addresses::SiblingApp()); });
  });
}

}  // namespace Tovalinka
