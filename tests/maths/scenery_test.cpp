// The maths pieces that a scene may place but the shipped scenes do not.
#include "engine/animation/animator.h"
#include "engine/core/reader.h"
#include "engine/core/type.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "foundation/scene_di/scene_object_builder.h"
#include "maths/game/land_slots.h"
#include "maths/module.h"
#include "maths/ui/back_button_root.h"
#include "maths/world/pool_objects.h"
#include "support/engine_test.h"

namespace Vyx::Arithmetic {
namespace {

// Builds small scenes from text on the bare engine, without the app and its shipped scene.
class SceneryTest : public testing_support::EngineTest {
 protected:
  SceneryTest() {
    // The scene texts name maths components, which can be found only after their types are
    // registered; hence this stands before any OpenScene.
    RegisterTypes(TypeRegistry::Instance());
    SceneObjectBuilder::Create();
  }

  static const SpriteRenderer& Sprite(std::string_view node) { return FindNode(node)->Require<SpriteRenderer>(); }
  static bool On(std::string_view node, std::string_view layer) {
    return Sprite(node).sortingLayer == SortingLayer::Named(layer);
  }
};

// A picture loses a fifth of its opacity about every two seconds, so its turn in front lasts about
// ten. Three pictures share the layers: one in front, the next behind it, the third out of the way
// in Default.
TEST_F(SceneryTest, TheSkyFadesOnePictureIntoTheNextRoundAndRound) {
  OpenScene(R"(
- name: Sky
  LiteCycleController: {_sprites: [A, B, C]}
  children:
    - {name: A, SpriteRenderer: {}, SkySprite: {}}
    - {name: B, SpriteRenderer: {}, SkySprite: {}}
    - {name: C, SpriteRenderer: {}, SkySprite: {}}
- name: Alone
  LiteCycleController: {_sprites: [D]}
  children: [{name: D, SpriteRenderer: {}, SkySprite: {}}]
)");
  // The layers are given out on the first step, not when the scene is opened.
  Step();
  EXPECT_TRUE(On("A", "SkyFront") && On("B", "SkyBack") && On("C", "Default"));
  // Four steps of 0.2 leave a fifth of the picture; the fifth step takes it away.
  Wait(8.1f);
  EXPECT_NEAR(Sprite("A").color.a, 0.2f, 1e-4f);
  EXPECT_TRUE(On("A", "SkyFront"));
  Wait(2);
  // The picture gets its full opacity back when it leaves the front, ready for its next turn.
  EXPECT_EQ(Sprite("A").color.a, 1);
  EXPECT_TRUE(On("A", "Default") && On("B", "SkyFront") && On("C", "SkyBack"));
  // By now about 22 seconds have passed: A had the first ten, B the next ten, and C has taken one
  // fading step. A is therefore waiting behind C.
  Wait(12);
  EXPECT_TRUE(On("A", "SkyBack") && On("B", "Default") && On("C", "SkyFront"));
  EXPECT_LT(Sprite("C").color.a, 1);
  // A single picture has no other to fade into, so it keeps both its layer and its opacity.
  EXPECT_TRUE(On("D", "Default"));
  EXPECT_EQ(Sprite("D").color.a, 1);
  EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(SceneryTest, ASignTurnsItsFaceToTheCamera) {
  OpenScene(R"(
- {name: Eye, position: [0, 0, -10], Camera: {orthographic: false}}
- {name: Sign, position: [10, 3, 0], LookAtCamera: {}}
- {name: Under, position: [0, -5, -10], rotation: [0, 0, 30], LookAtCamera: {}}
)");
  // Taken before the first step, to show afterwards that the component left the rotation alone.
  const Quat upright = FindNode("Under")->Rotation();
  Step();
  const Node& sign = *FindNode("Sign");
  const Vec3 face = sign.Rotation() * Vec3(0, 0, 1);
  // From the sign at (10, 3, 0) to the eye at (0, 0, -10) is (-10, -3, -10). The sign's own +z
  // axis has to point that way.
  EXPECT_NEAR(glm::distance(face, glm::normalize(Vec3(-10, -3, -10))), 0, 1e-4f);
  // The sign's own x axis stays level, so it may turn and tip towards the eye but not roll.
  EXPECT_NEAR((sign.Rotation() * Vec3(1, 0, 0)).y, 0, 1e-4f);  // it leans no way
  EXPECT_EQ(FindNode("Under")->Rotation(), upright);           // straight below, no turn keeps it upright
}

TEST_F(SceneryTest, ABackButtonTakesPressesOnceItIsAnimated) {
  OpenScene("- {name: Back, Button: {}, Animator: {states: {Away: {length: 1}}}, BackButtonController: {}}");
  const auto& controller = FindNode("Back")->Require<BackButtonController>();
  auto& button = FindNode("Back")->Require<Button>();
  auto& animator = FindNode("Back")->Require<Animator>();
  EXPECT_FALSE(button.IsEnabled());
  // Each pair holds a method and the animator trigger that it has to set. No frame runs between
  // the call and the checks.
  for (const auto& [animate, trigger] :
       std::initializer_list<std::pair<void (BackButtonController::*)() const, const char*>>{
           {&BackButtonController::HideButton, "Hide"},
           {&BackButtonController::InstantHideButton, "HideInstant"},
           {&BackButtonController::ShowButton, "Show"}}) {
    // Disabled again each time, so that every method has to enable the button by itself and not
    // profit from the one before.
    button.SetEnabled(false);
    (controller.*animate)();
    EXPECT_TRUE(button.IsEnabled()) << trigger;
    EXPECT_TRUE(animator.GetBool(trigger)) << trigger;
  }
}

TEST_F(SceneryTest, ACardOfAValueIsHandedOutUntilNoneIsLeft) {
  OpenScene(R"(
- name: Cards
  children:
    - {name: Three, Number: 3}
    - {name: Five, Number: 5}
    - {name: OtherThree, Number: 3}
)");
  Node& cards = *FindNode("Cards");
  // The reader is given the parent node so that the names in the list are looked up among its
  // children.
  Reader reader(nullptr, &cards);
  const auto pool =
      ReadAs<NumberObject>(Value::Map({{"_numbers", Value::List({"Three", "Five", "OtherThree"})}}), reader);
  // Init puts all cards away; a card counts as free while its node is inactive, which is why
  // handing one out activates it.
  pool.Init();
  EXPECT_FALSE(cards.Find("Three")->IsActive() || cards.Find("Five")->IsActive());
  const auto handOut = [&](int value) -> std::string {
    const Ref<Node> card = pool.GetObject(value);
    return card ? card->name : "none";
  };
  // Cards of equal value go out in the order of the list. The third request for a 3 finds both in
  // use and gets an empty reference, as does a value that has no card at all.
  EXPECT_EQ(handOut(3), "Three");
  EXPECT_EQ(handOut(3), "OtherThree");
  EXPECT_EQ(handOut(3), "none");
  EXPECT_EQ(handOut(4), "none");
  EXPECT_EQ(handOut(5), "Five");
  EXPECT_TRUE(cards.Find("Five")->IsActive());
  cards.Find("Three")->SetActive(false);  // a card put away is free again
  EXPECT_EQ(handOut(3), "Three");
}

TEST_F(SceneryTest, EachHelperStandsAtItsOwnMarkerOrAtTheDefaultPlace) {
  OpenScene(R"(
- name: Land
  LeftLandSlot: {_defaultSlot: Middle, _slots: [ForTsipa, ForTucha, AlsoTsipa]}
  children:
    - {name: Middle}
    - {name: ForTsipa, HelperSlot: Tsipa}
    - {name: ForTucha, HelperSlot: Tucha}
    - {name: AlsoTsipa, HelperSlot: Tsipa}
)");
  const auto& land = FindNode("Land")->Require<LeftLandSlot>();
  // Of the two markers for Tsipa the first in the list wins. Vazoz has no marker, and -1 is no
  // helper at all; both fall back to the default slot.
  for (const auto& [helper, place] :
       std::initializer_list<std::pair<HelpersType, std::string_view>>{{HelpersType::Tsipa, "ForTsipa"},
                                                                       {HelpersType::Tucha, "ForTucha"},
                                                                       {HelpersType::Vazoz, "Middle"},
                                                                       {static_cast<HelpersType>(-1), "Middle"}}) {
    EXPECT_EQ(land.GetSlot(helper).name, place) << place;
  }
}

}  // namespace
}  // namespace Vyx::Arithmetic
