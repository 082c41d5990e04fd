/*
 * Puts localized texts and sprites on the nodes that carry these components. UiTextLocalizer fills
 * its label at start and again at each ChangeLanguage, UiTextCodeLocalizer waits for code to call
 * Localize with a value, and UiImageLocalizer chooses its sprite once, at start.
 */
#include "launcher/localization/ui_localizers.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/localization/localization.h"

namespace Tovalinka {

void UiTextLocalizer::Describe(Type<UiTextLocalizer>& type) {
  type.Field("_append", &UiTextLocalizer::_append)
      .Field("_localizedKey", &UiTextLocalizer::_localizedKey)
      .Main("_localizedKey");
}

void UiTextLocalizer::OnStart() {
  // Must be taken before SetText overwrites the label.
  _originalText = Require<Text>().text;
  SetText();
  Localization::ChangeLanguage().Connect(*this, [this] { SetText(); });
}

void UiTextLocalizer::SetText() {
  Text& label = Require<Text>();
  const std::string localized = Localization::Get(std::string(StringExtensions::Trim(_localizedKey)));
  // Built from the original text each time, so repeated language changes do not pile up
  // translations behind it.
  label.text = _append ? _originalText + " " + localized : localized;
  Locolized.Raise(label);
}

void UiTextCodeLocalizer::Describe(Type<UiTextCodeLocalizer>& type) {
  type.Field("_localizedKey", &UiTextCodeLocalizer::_localizedKey).Main("_localizedKey");
}

void UiTextCodeLocalizer::Localize(const std::string& value) {
  // Starts again from the table's text, so a later call can put in another value.
  Require<Text>().text = StringExtensions::Replace(Localization::Get(_localizedKey), "{p}", value);
}

void UiImageLocalizer::Describe(Type<UiImageLocalizer>& type) {
  type.Field("_key", &UiImageLocalizer::_key).Field("_sprites", &UiImageLocalizer::_sprites);
}

void UiImageLocalizer::OnStart() {
  const std::string name = Localization::Get(_key);
  // Empty entries in the list are passed over. When no name matches, the image keeps the sprite it
  // had.
  const auto found = std::ranges::find_if(_sprites, [&](const auto& sprite) { return sprite && sprite->name == name; });
  if (found == _sprites.end()) return LogError("{} has no sprite named '{}'", Label(), name);
  Require<UiImage>().sprite = *found;
}

}  // namespace Tovalinka
