#include "foundation/engine_support/platform/device.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "foundation/build_utils/build_info.h"
#include "foundation/build_utils/build_marks.h"
#include "foundation/build_utils/bundles_utils.h"
#include "foundation/engine_support/platform/android_hardware_button_manager.h"
#include "foundation/engine_support/platform/platform_initializer.h"
#include "foundation/engine_support/platform/quality_levels.h"
#include "foundation/engine_support/platform/safe_area.h"
#include "foundation/module.h"
#include "foundation/scene_di/scene_object_builder.h"
#include "support/engine_test.h"

namespace Vyx::Engine::Platform {

namespace {

using namespace BuildUtils;
using DeviceTest = testing_support::EngineTest;

TEST_F(DeviceTest, TheBuildRecordIsReadFromItsResource) {
  EXPECT_EQ(BuildInfo::AsString(), "N/A #0 N/A");
  // Noon of 15 March 2019, which is that month in every time zone.
  Mount({}, {{"BuildInfo",
              "_bundleVersion = 1.2\r\nnoise\n_buildNumber=x\n_buildDefines=A|B\n_buildTimestamp=131971248000000000"}});
  BuildInfo::Load();
  EXPECT_THAT(BuildInfo::AsString(), testing::MatchesRegex(R"(1\.2 #0 1[456]-Mar-2019 ..:..  \|  A, B)"));
  EXPECT_EQ(BundlesUtils::MakeBundleFileName("painting", 3, TargetPlatform::Android), "painting.3.android.assetpack");
  EXPECT_THROW(BundlesUtils::PlatformString(TargetPlatform::Web), NotSupportedError);
}

TEST_F(DeviceTest, TheFirstMatchingRowBecomesTheProfile) {
  platform.device.model = "sm-g930f";
  Use<QualitySettings>().levels.push_back({"Fine", 4});
  Mount({}, {{std::string(Device::DefaultDeviceDatabasePath),
              "ModelName; ShadowsType;QualityProfile;TargetFPS;EnableAntialiasing\n"
              "(;;;1\n;;\nG9.*;;;2\n SM-G9.* ;multiblob;Fine;30\n.*;;;3;true\n"}});
  Node::Create("Platform").Add<PlatformInitializer>();
  EXPECT_EQ(Device::Instance().Settings.ToString(),
            "Enable antialiasing: False\nShadowsType: MultiBlob\nQualityProfile: Fine\nTarget FPS: 30");
  EXPECT_EQ(Use<QualitySettings>().current, 1u);
  EXPECT_EQ(Use<Clock>().targetFrameRate, 30);
}

TEST_F(DeviceTest, ABackgroundFillsTheScreenAroundASafeRoot) {
  RegisterTypes(TypeRegistry::Instance());
  Use<SafeArea::ScreenSafeArea>().area = Rect{128, 0, 1152, 720};
  OpenScene(R"(
- name: Screen
  Canvas: {}
  SafeArea: {_uiRoot: Root}
  children:
    - name: Root
      UiRect: {size: [0, 0]}
      children:
        - {name: Sky, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}, FullScreenBackground: {}}
)");
  const Ref<Node> sky = FindNode("Sky");
  for (int showing = 0; showing < 2; ++showing) {
    Step();
    EXPECT_NEAR(UiRect::Of(*FindNode("Root")).WorldCorners()[0].x, 128, 0.01f);
    EXPECT_NEAR(UiRect::Of(*sky).WorldCorners()[0].x, 0, 0.01f);
    EXPECT_NEAR(UiRect::Of(*sky).WorldCorners()[2].x, 1280, 0.01f);
    sky->SetActive(false);
    sky->SetActive(true);
  }
}

TEST_F(DeviceTest, EachDeviceKeyIsHeardOnceAPressInItsOwnOrder) {
  RegisterTypes(TypeRegistry::Instance());
  SceneDI::SceneObjectBuilder::Create();
  auto& keys = Node::Create("Keys").Add<AndroidHardwareButtonManager>();
  std::string heard;
  const auto back = keys.BackButtonDown.Connect([&] { heard += 'B'; });
  const auto home = keys.HomeButtonDown.Connect([&] { heard += 'H'; });
  const auto menu = keys.MenuButtonDown.Connect([&] { heard += 'M'; });
  const auto post = [&](InputEvent::Kind kind, std::initializer_list<Key> pressed) {
    for (const Key key : pressed) platform.Post({.kind = kind, .key = key});
    Step();
  };
  post(InputEvent::Kind::KeyDown, {Key::Menu, Key::Space, Key::Home, Key::Back});
  post(InputEvent::Kind::KeyDown, {});  // held keys are not heard again
  post(InputEvent::Kind::KeyUp, {Key::Menu, Key::Home, Key::Back});
  post(InputEvent::Kind::KeyDown, {Key::Back});
  EXPECT_EQ(heard, "BHMB");
}

}  // namespace

}  // namespace Vyx::Engine::Platform
