/*
 * Fills the build record from a text resource and formats it for display. Read gathers the lines
 * into a dictionary, from which reflection sets the fields, so the names given in Describe must
 * match the keys of the resource. The static getters all go through one shared record, and
 * AsString joins its main values into a single line.
 */
#include "foundation/build_utils/build_info.h"

#include <fmt/ranges.h>
#include <ctime>

#include "engine/core/assets.h"
#include "foundation/generic/reflection_utils.h"
#include "foundation/generic/split.h"

namespace Vyx::BuildUtils {

namespace ReflectionUtils = Generic::ReflectionUtils;
using namespace Generic::StringExtensions;

namespace {

// As TimestampFormat says, with English months whatever the locale.
std::string LocalText(BuildInfo::Timestamp time) {
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const std::time_t seconds = time.time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // Three letters a month make the offset: `tm_mon` 2 starts at 6 and gives "Mar". `tm_year`
  // counts from 1900.
  return fmt::format("{}-{}-{} {:02}:{:02}", local.tm_mday, kMonths.substr(local.tm_mon * size_t{3}, 3),
                     local.tm_year + 1900, local.tm_hour, local.tm_min);
}

}  // namespace

void BuildInfo::Describe(engine::Type<BuildInfo>& type) {
  type.Field("_bundleIdentifier", &BuildInfo::_bundleIdentifier)
      .Field("_bundleVersion", &BuildInfo::_bundleVersion)
      .Field("_sourceCodeVersion", &BuildInfo::_sourceCodeVersion)
      .Field("_buildNumber", &BuildInfo::_buildNumber)
      .Field("_buildTimestamp", &BuildInfo::_buildTimestamp)
      .Field("_buildJob", &BuildInfo::_buildJob)
      .Field("_buildDefines", &BuildInfo::_buildDefines)
      .Field("_milestoneCodename", &BuildInfo::_milestoneCodename)
      .Field("_iOsAppId", &BuildInfo::_iOsAppId);
}

void BuildInfo::Read() {
  ReflectionUtils::Dictionary entries;
  // A resource that cannot be read counts as empty text and yields no entries.
  for (const std::string_view line : Lines(engine::Use<engine::Assets>().Read(BuildInfoPath).value_or(""))) {
    const size_t sign = line.find('=');
    // Only the first "=" splits the line, so a value may contain more of them. A line without one
    // is skipped, and of a repeated key the last value stays.
    if (sign != std::string_view::npos) entries[std::string(Trim(line.substr(0, sign)))] = Trim(line.substr(sign + 1));
  }
  ReflectionUtils::InitObjectFromDictionary(*this, entries);
}

BuildInfo::Timestamp BuildInfo::BuildTimestamp() {
  using namespace std::chrono;
  // Ten million ticks make a second, and the integer division drops the rest: 25'000'000 gives two
  // seconds past the start of 1601.
  return sys_days(1601y / January / 1) + seconds(Record()._buildTimestamp / 10'000'000);
}

std::vector<std::string> BuildInfo::BuildDefines() { return Split(Record()._buildDefines, "|"); }

std::string BuildInfo::AsString() {
  const std::string defines = fmt::to_string(fmt::join(BuildDefines(), ", "));
  // The separator is argument 4 but is printed before the defines, argument 3; it is empty when
  // they are blank, so no bar is left hanging. A timestamp of 0 means unset and shows "N/A"
  // instead of a date in 1601.
  return fmt::format("{0} #{1} {2}{4}{3}", BundleVersion().empty() ? "N/A" : BundleVersion(), BuildNumber(),
                     Record()._buildTimestamp > 0 ? LocalText(BuildTimestamp()) : "N/A", defines,
                     IsBlank(defines) ? "" : "  |  ");
}

}  // namespace Vyx::BuildUtils
