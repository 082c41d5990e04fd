// The fixture of every test that needs a running engine: virtual time, a temporary data folder, and a recorded log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/package.h"
#include "engine/core/runtime.h"
#include "engine/platform/virtual_platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/temporary_folder.h"
#include "support/yaml.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  // An exception that escaped a callback fails the test, unless the test has taken it out of `escaped`.
  ~EngineTest() override;

  void Step(int frames = 1);
  void Wait(float seconds);
  // Quits the engine and starts it again on the same folders.
  void Restart();

  // Opens a scene written as a YAML list of nodes.
  void OpenScene(const std::string& nodes);
  // Mounts a package of YAML documents, keyed by entry ("Menu.scene"), and of files taken as they are.
  std::shared_ptr<engine::Package> Mount(const std::map<std::string, std::string>& documents,
                                         engine::Package::Entries files = {});

  engine::TemporaryFolder folder;
  engine::VirtualPlatform platform;
  std::vector<std::string> opened;    // addresses
  std::vector<std::string> logged;    // every line
  std::vector<std::string> problems;  // warnings and errors
  std::vector<std::string> escaped;
  std::optional<engine::Runtime> runtime;

 private:
  engine::Connection _logging;
  engine::Connection _opening;
};

}  // namespace testing_support
