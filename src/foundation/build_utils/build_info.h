// The record of the running build, read at its first use from a text resource of "_field=value" lines.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/type_info.h"

namespace Vyx::BuildUtils {

class BuildInfo : public engine::Service {
 public:
  using Timestamp = std::chrono::sys_seconds;
  static constexpr std::string_view BuildInfoPath = "BuildInfo";
  static constexpr std::string_view TimestampFormat = "d-MMM-yyyy HH':'mm";

  static void Describe(engine::Type<BuildInfo>& type);
  BuildInfo() { Read(); }

  // Reads the resource again.
  static void Load() { Record().Read(); }
  // "1.2.0 #7 5-Mar-2019 14:07  |  A, B", in local time.
  static std::string AsString();

  static const std::string& BundleIdentifier() { return Record()._bundleIdentifier; }
  static const std::string& BundleVersion() { return Record()._bundleVersion; }
  static const std::string& SourceCodeVersion() { return Record()._sourceCodeVersion; }
  static int BuildNumber() { return Record()._buildNumber; }
  static Timestamp BuildTimestamp();
  static const std::string& BuildJob() { return Record()._buildJob; }
  static std::vector<std::string> BuildDefines();
  static std::string& MilestoneCodename() { return Record()._milestoneCodename; }
  static std::string& IosAppID() { return Record()._iOsAppId; }

 private:
  static BuildInfo& Record() { return engine::Use<BuildInfo>(); }
  void Read();

  std::string _bundleIdentifier;
  std::string _bundleVersion;
  std::string _sourceCodeVersion;
  int _buildNumber = 0;
  int64_t _buildTimestamp = 0;  // tenths of a microsecond since 1 January 1601, UTC
  std::string _buildJob;
  std::string _buildDefines;  // joined by "|"
  std::string _milestoneCodename;
  std::string _iOsAppId;
};

}  // namespace Vyx::BuildUtils
