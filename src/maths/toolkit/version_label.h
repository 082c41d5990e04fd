// The line under a game's settings that names the app's version, in the child's language.
#pragma once

#include <optional>
#include <string>

namespace Vyx::Toolkit {

// Empty when the packages carry no version.
std::optional<std::string> VersionLabelText();

}  // namespace Vyx::Toolkit
