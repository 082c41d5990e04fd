/*
 * Runs a fresh engine on a virtual platform for each test and steps it by whole frames. The log
 * and the opened addresses are gathered through connections made before the runtime starts, so its
 * start-up is recorded too.
 */
#include "support/engine_test.h"

#include "engine/core/assets.h"
#include "engine/engine_types.h"

namespace testing_support {

using namespace engine;

EngineTest::EngineTest() : platform(VirtualPlatform::DeviceIn(folder.Path())) {
  RegisterEngineTypes(TypeRegistry::Instance());
  _opening = platform.opened.Connect([this](const std::string& address) { opened.push_back(address); });
  _logging = Logged().Connect([this](LogLevel level, std::string_view text) {
    // An exception lands in `logged` and `escaped`, but not in `problems`.
    logged.emplace_back(text);
    if (level != LogLevel::Info) (level == LogLevel::Exception ? escaped : problems).emplace_back(text);
  });
  runtime.emplace(platform);
}

EngineTest::~EngineTest() {
  // The runtime goes first, while the log is still connected, so that exceptions logged as it
  // shuts down are checked too.
  runtime.reset();
  EXPECT_THAT(escaped, ::testing::IsEmpty());
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) platform.Step(*runtime);
}

// Rounds to the nearest frame, so less than half a frame runs none.
void EngineTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * VirtualPlatform::kFrameRate))); }

void EngineTest::Restart() {
  runtime->Quit();
  runtime.emplace(platform);
}

void EngineTest::OpenScene(const std::string& nodes) {
  Use<Scenes>().Open("Test", Value::Map({{"nodes", Yaml(nodes)}}), nullptr);
}

std::shared_ptr<Package> EngineTest::Mount(const std::map<std::string, std::string>& documents,
                                           Package::Entries files) {
  // A document replaces a file of the same entry.
  for (const auto& [entry, text] : documents) files[entry] = Yaml(text).Encode();
  auto package = Package::FromEntries("test", std::move(files));
  Use<Assets>().Mount(package);
  return package;
}

}  // namespace testing_support
