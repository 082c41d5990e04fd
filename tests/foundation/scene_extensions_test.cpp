/*
 * Tries the node search, component, copying, placement and data asset helpers on one small scene
 * that the fixture opens for each test. The scene has three nodes called X at different places,
 * two tagged Food and two inactive branches, so the expected paths show which match a search
 * prefers. Expected positions depend on node A standing at x 5.
 */
#include "foundation/engine_support/data_asset_utils.h"
#include "foundation/engine_support/scene_node_extensions.h"
#include "foundation/engine_support/scene_node_utils.h"
#include "support/engine_test.h"

namespace Vyx::Engine {
namespace {

using namespace TransformExtensions;
using testing::ElementsAre;

struct Marker : Component {};

struct Recipe {
  static void Describe(Type<Recipe>& type) { type.Field("eggs", &Recipe::eggs); }
  int eggs = 0;
};

class SceneExtensionsTest : public testing_support::EngineTest {
 protected:
  SceneExtensionsTest() {
    OpenScene(R"(
      - {name: Off, active: false, children: [{name: X}]}
      - name: A
        position: [5, 0]
        children:
          - {name: P, children: [{name: X, tag: Food, position: [1, 2, 3]}]}
          - {name: Q, active: false, children: [{name: Y, tag: Food}]}
          - {name: X})");
    root = FindNode("A");
  }

  Ref<Node> root;
};

// P/X comes first in the listing, but the name search prefers the nearer A/X. Both Food nodes lie
// two levels below A: with the first flag false neither is found, and the second flag chooses
// between the first match, P/X, and the last, Q/Y.
TEST_F(SceneExtensionsTest, SearchesBreakTiesAsPromised) {
  EXPECT_EQ(FindChildByName(*root, "X")->Path(), "A/X");
  EXPECT_EQ(GetScenePathForObject(*FindChildByName(*root, "Y"), root.Get()), "Q/Y");
  EXPECT_EQ(SearchThroughChildrenWithTag(*root, "Food", true, false)->Path(), "A/Q/Y");
  EXPECT_EQ(SearchThroughChildrenWithTag(*root, "Food", true, true)->Path(), "A/P/X");
  EXPECT_FALSE(SearchThroughChildrenWithTag(*root, "Food", false, false));
}

TEST_F(SceneExtensionsTest, SceneSearchesAreLazyAndSkipInactiveRootsOnly) {
  // No Marker exists yet. The search runs when the result is iterated, so it sees the markers
  // added by the loop below.
  const auto markers = SceneNodeUtils::FindComponentsInScene<Marker>();
  for (const auto& node : SceneNodeUtils::FindObjectsInScene([](Node& node) { return node.ChildCount() == 0; })) {
    SceneNodeExtensions::GetOrAddComponent<Marker>(*node);
  }
  std::vector<std::string> paths;
  for (const auto& marker : markers) paths.push_back(marker->GetNode().Path());
  // Off/X is left out because its root is inactive, while Y is found although its parent Q is
  // inactive.
  EXPECT_THAT(paths, ElementsAre("A/P/X", "A/Q/Y", "A/X"));
  // Of the three markers only the one on A/X sits on a direct child.
  EXPECT_EQ(SceneNodeExtensions::GetChildrenComponents<Marker>(*root).size(), 1u);
}

TEST_F(SceneExtensionsTest, CopiesAndMovesKeepTheLocalPlacement) {
  Node& copy = SceneNodeUtils::InstantiateTemplate(Instantiate(*root->Find("P/X")), root.Get());
  EXPECT_EQ(SceneNodeExtensions::GetTemplateName(copy), "X");
  // The local place (1, 2, 3) is kept under A at x 5, giving world x 6. Moving to world x 9 makes
  // the local x 4, and Reparent keeps that local value, so the copy ends at 4 and not 9.
  EXPECT_EQ(copy.Position(), Vec3(6, 2, 3));
  SetWorldX(copy, 9);
  Reparent(copy, nullptr);
  EXPECT_EQ(copy.Position(), Vec3(4, 2, 3));

  // A has no Marker, so the result is empty and the problem is logged.
  EXPECT_FALSE(SceneNodeUtils::InstantiateTemplateAndGetComponent<Marker>(*root, nullptr));
  EXPECT_THAT(problems, ElementsAre(testing::EndsWith("Marker\" on \"A\"!")));
}

TEST_F(SceneExtensionsTest, ALoadedDataAssetIsKept) {
  Mount({{"pie.data", "eggs: 2"}});
  // The increment goes into the kept object. The second load returns that object without reading
  // "eggs: 2" afresh, so a change made by one caller is seen by the next.
  ++DataAssetUtils::LoadFromResource<Recipe>("pie")->eggs;
  EXPECT_EQ(DataAssetUtils::LoadFromResource<Recipe>("pie")->eggs, 3);
}

}  // namespace
}  // namespace Vyx::Engine
