/*
 * Builds the label by putting the packaged version into a translated pattern.
 */
#include "maths/toolkit/version_label.h"

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/localization/localization.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

std::optional<std::string> VersionLabelText() {
  using namespace StringExtensions;
  const auto version = Use<Assets>().Read("Version");
  if (!version) return std::nullopt;
  // A file that reads "Version: 7" is cut down to 7, which then replaces {0} in the pattern.
  return Replace(Tovalinka::Localization::Get("SETTINGS_VERSION"), "{0}", Trim(Replace(*version, "Version: ", "")));
}

}  // namespace Vyx::Toolkit
