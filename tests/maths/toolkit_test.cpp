/*
 * Checks saved sound events, one-shot state actions and touch providers. The animation tests mount
 * a Bear.xml, open a tiny scene whose figure loops in Idle, and let time run, so that messages in
 * the problems list and a counter show what happened. The touch test needs no scene: it polls two
 * providers by hand after each change of the fingers.
 */
#include "engine/core/type.h"
#include "engine/storage/files.h"
#include "foundation/scene_di/scene_object_builder.h"
#include "maths/toolkit/animation_xml_serializer.h"
#include "maths/toolkit/base_animation_controller.h"
#include "maths/toolkit/module.h"
#include "maths/toolkit/touch_provider.h"
#include "support/touch_test.h"

namespace Vyx::Toolkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ToolkitTest : public testing_support::TouchTest {
 protected:
  ToolkitTest() {
    RegisterTypes(TypeRegistry::Instance());
    // The scene text names this component, so its type has to be registered before a test opens
    // the scene.
    TypeRegistry::Instance().Add<BaseAnimationController>();
    SceneObjectBuilder::Create();
  }

  BaseAnimationController& Figure(const Bytes& soundEvents) {
    Mount({}, {{"SavedSettings/CharControllers/Bear.xml", soundEvents}});
    OpenScene(R"yaml(
- name: Bear(Clone)
  BaseAnimationController:
  Animator:
    states:
      Idle: {length: 1, loop: true, on: {take Go: Trick}}
      Trick: {behaviours: AnimStatesMachine, then: Idle, states: {Hop: {length: 0.2, then: exit}}})yaml");
    return *FindFirst<BaseAnimationController>();
  }
};

TEST_F(ToolkitTest, SavedSoundEventsPlayOnceALoopInTheirOrder) {
  AnimationXMLSerializer::SaveFile(
      folder.Path(), "Bear",
      {"Bear",
       {{"Base Layer.Idle", 0.5f, "Left"}, {"Base Layer.Idle", 0.5f, "None"}, {"Base Layer.Idle", 0.5f, "Right"}}});
  ASSERT_EQ(AnimationXMLSerializer::LoadFile(folder.Path(), "Bear")->AudioEvents.size(), 3);
  Figure(ReadFile(folder.Path() / "Bear.xml"));
  // Idle lasts one second and loops, so events at 0.5 fall due at 0.5 and 1.5 s. 1.6 s covers two
  // passes, and the "None" entry between the others adds no message.
  Wait(1.6f);
  // No package has these sounds, so each play shows as a warning.
  EXPECT_THAT(problems, ElementsAre(HasSubstr("Left"), HasSubstr("Right"), HasSubstr("Left"), HasSubstr("Right")));
}

TEST_F(ToolkitTest, AMalformedFileLeavesTheFigureSilentAndASingleActionRunsOnce) {
  auto& figure = Figure("<AnimationControllerXmlProxy><AudioEv");
  int runs = 0;
  figure.AddLeaveStateMachineSingleAction("Base Layer.Trick", [&] { ++runs; });
  // Go leads from Idle to Trick, whose Hop ends after 0.2 s, so one second brings the figure back
  // to Idle. The second round leaves Trick again and must not raise the count.
  for (int i = 0; i < 2; ++i) {
    figure.SetFlag("Go");
    Wait(1);
  }
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be read")));
}

TEST_F(ToolkitTest, EachFingerKeepsItsOwnDeltaAndALiftedOneIsGone) {
  NativeTouchProvider native;
  MouseTouchProvider mouse;
  const auto update = [&] {
    native.Update();
    mouse.Update();
  };
  update();
  Press({10, 10});
  update();
  EXPECT_TRUE(native.Touches().at(0).TouchFirstFrame && mouse.Touches().at(0).TouchFirstFrame);
  Press({500, 500}, 1);
  update();
  // Both moves come before one update, so each finger's delta is its own: (10, 10) to (13, 14)
  // gives (3, 4), and 500 to 400 gives -100.
  MoveTo({13, 14});
  MoveTo({400, 500}, 1);
  update();
  EXPECT_EQ(native.Touches().at(0).ToString(), "{Pos + (13.0, 14.0), Delta: (3.0, 4.0)}");
  EXPECT_EQ(native.Touches().at(1).DeltaPosition, Vec2(-100, 0));
  EXPECT_EQ(mouse.Touches().at(0).DeltaPosition, Vec2(3, 4));
  Release({13, 14});
  update();
  EXPECT_THAT(native.Touches(), ElementsAre(testing::Field(&Touch::Id, 1)));
  EXPECT_TRUE(mouse.Touches().empty());
}

}  // namespace
}  // namespace Vyx::Toolkit
