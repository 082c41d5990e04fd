// The file names of content packages.
#pragma once

#include <fmt/format.h>

#include "engine/core/enum_table.h"
#include "foundation/generic/unsupported.h"

namespace Vyx::BuildUtils {

// The order carries meaning: PlatformString compares with LinuxPlayer, so a value inserted before
// that one becomes a "pc" platform.
enum class TargetPlatform {
  MacEditor,
  MacPlayer,
  WindowsPlayer,
  WindowsEditor,
  LinuxPlayer,
  IPhonePlayer,
  Android,
  Web
};
inline engine::EnumTable<TargetPlatform> DescribeEnum(TargetPlatform) {
  // The names stand in the order of the enumerators, starting at MacEditor; a new platform needs
  // its name at the same place in this list.
  return engine::NamesFrom(TargetPlatform::MacEditor, {"MacEditor", "MacPlayer", "WindowsPlayer", "WindowsEditor",
                                                       "LinuxPlayer", "IPhonePlayer", "Android", "Web"});
}

namespace BundlesUtils {

inline constexpr std::string_view BundleFileIdPattern = "{0}.{1}.{2}";
inline constexpr std::string_view BundleFileNamePattern = "{0}.{1}.{2}.assetpack";
inline constexpr std::string_view RevisionFileNamePattern = "{0}.revision";

// Throws NotSupportedError for a platform that has no packages.
inline std::string PlatformString(TargetPlatform platform) {
  // This covers the first five values, the two editors included.
  if (platform <= TargetPlatform::LinuxPlayer) return "pc";
  if (platform == TargetPlatform::IPhonePlayer) return "ios";
  if (platform == TargetPlatform::Android) return "android";
  // Web ends here, as does a number cast from outside the enumeration that is above the last
  // value.
  throw Generic::NotSupportedError("platform=" + engine::EnumName(platform));
}

// "ui", 12 and Android give "ui.12.android.assetpack".
inline std::string MakeBundleFileName(std::string_view name, int version, TargetPlatform platform) {
  return fmt::format(BundleFileNamePattern, name, version, PlatformString(platform));
}

// The same parts without the extension: "ui.12.android".
inline std::string MakeBundleFileId(std::string_view name, int version, TargetPlatform platform) {
  return fmt::format(BundleFileIdPattern, name, version, PlatformString(platform));
}

// The suffix follows the whole file name, extension included: "ui.12.android.assetpack.revision".
inline std::string MakeRevisionFileName(std::string_view bundleFileName) {
  return fmt::format(RevisionFileNamePattern, bundleFileName);
}

}  // namespace BundlesUtils

}  // namespace Vyx::BuildUtils
