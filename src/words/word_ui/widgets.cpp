/*
 * Small widgets that set themselves up in OnStart: one hooks its node's button to the statistics,
 * one fills in the version text if there is any, and one stays visible only if it has an address
 * to open.
 */
#include "words/word_ui/widgets.h"

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "launcher/localization/localization.h"
#include "launcher/shell/addresses.h"
#include "launcher/shell/stat_sender.h"
#include "maths/toolkit/version_label.h"
#include "words/edition.h"

namespace Vyx::Puzzle {
namespace {

namespace Localization = Tovalinka::Localization;

// The English edition tries its localized link first and falls back to the common address when
// that is empty. The other editions go straight to the common one.
std::string PrivacyAddress() {
  const std::string localized = Edition::Current()->english ? Localization::Get("SETTINGS_PRIVACY_POLICY_LINK") : "";
  return localized.empty() ? Tovalinka::Addresses::PrivacyPolicy() : localized;
}

}  // namespace

void ButtonStat::OnStart() {
  // The name is built at each click, so a node renamed after the start is reported under its
  // current name.
  Require<Button>().clicked.Connect(*this, [this] { Tovalinka::StatSender::SendEvent(EventName()); });
}

void VersionLable::OnStart() {
  if (auto text = Toolkit::VersionLabelText()) Require<Text>().text = std::move(*text);
}

void PrivatPolicy::Describe(Type<PrivatPolicy>& type) { type.Method("OpenUrl", &PrivatPolicy::OpenUrl); }

void PrivatPolicy::OnStart() { GetNode().SetActive(!PrivacyAddress().empty()); }

void PrivatPolicy::OpenUrl() const { CurrentPlatform().OpenAddress(PrivacyAddress()); }

}  // namespace Vyx::Puzzle
