/*
 * Three independent steps at scene start: counting loads until the rating dialog is due, writing
 * the app's version into a label, and starting attribution.
 */
#include "launcher/shell/start_up.h"

#include "engine/core/assets.h"
#include "engine/platform/attribution.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/localization/ui_localizers.h"
#include "launcher/shell/addresses.h"
#include "launcher/shell/tovalinka_shared.h"

namespace Tovalinka {

void SceneLoadingCounter::OnStart() {
  constexpr auto kCountKey = "TovalinkaLoadedCount";
  constexpr auto kShownKey = "RatingMessageShown";

  const int count = Settings().GetInt(kCountKey);
  // The first three loads read 0, 1 and 2, store 1, 2 and 3, and stop here. The fourth reads 3 and
  // goes on, and the count stays at 3.
  if (count < COUNT) return Settings().SetInt(kCountKey, count + 1);
  if (Settings().Has(kShownKey)) return;
  // Written before the request, so the request is made only once, whether or not a dialog appears.
  Settings().SetString(kShownKey, "true");
  TovalinkaShared::Instance().ReviewShower()->ShowReview();
}

void QuovVersionLable::OnStart() {
  using namespace StringExtensions;
  const auto version = Use<Assets>().Read("Version");
  if (!version) return;
  // Keeps the bare number for later calls: "Version: 1.2" is cut to "1.2", and a label "v{0}"
  // becomes "v1.2".
  const auto fillIn = [number = std::string(Trim(Replace(*version, "Version: ", "")))](Text& label) {
    label.text = Replace(label.text, "{0}", number);
  };
  fillIn(Require<Text>());
  // A localized line comes back with "{0}" whenever the language changes.
  if (const auto localizer = Get<UiTextLocalizer>()) localizer->Locolized.Connect(*this, fillIn);
}

void AttributionManager::OnStart() {
  const std::string key = CurrentDevice().Setting("attribution_key");
  // The key and the app id are set before Start.
  Use<Attribution>().SetDeveloperKey(key);
  Use<Attribution>().SetAppId(Addresses::StoreId());
  Use<Attribution>().Start(key, Name());
}

}  // namespace Tovalinka
