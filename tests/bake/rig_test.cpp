/*
 * Bakes SVG puppets into bones, slots, attachments and pages, and checks them through the engine's
 * own Rig and Skeleton. RigLayout::Of turns a parsed drawing into a document and page images; the
 * document feeds a Rig, and a Skeleton poses that rig. Geometry is compared in world units and
 * colours are read from the pages. The later tests go through the content folder instead, to check
 * motions and the faults of bad sources.
 */
#include "bake/art/drawing.h"
#include "bake/rig/rig_layout.h"
#include "content_folder.h"
#include "engine/skeleton/skeleton.h"

namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

// With 50 drawing units to a world unit and the pivot at 100,200, a point x,y lands at (x - 100) /
// 50, (200 - y) / 50: the eyes' pivot 100,50 becomes 0,3.
constexpr auto kOwl = R"(<svg viewBox="0 0 200 200" data-pivot="100 200" data-ppu="50" data-scale="2">
  <g id="body" data-pivot="100 150">
    <g data-slot="belly" data-page="1"><rect x="50" y="100" width="100" height="100" fill="#fff"/>
      <rect x="50" y="140" width="100" height="20" fill="#000"/></g>
    <rect data-skin="summer" x="90" y="90" width="20" height="10" fill="#0f0"/>
    <rect data-skin="winter" x="90" y="90" width="20" height="10" fill="#00f"/>
    <g id="eyes" data-pivot="100 50">
      <circle cx="100" cy="50" r="20" fill="#fff"/>
      <g data-attachment="open"><circle cx="100" cy="50" r="10" fill="#f00"/></g>
      <g data-attachment="closed"/>
    </g>
    <path d="M0 0H10V10Z"/>
  </g></svg>)";

class RigBakeTest : public ContentFolder {
 protected:
  // Reads the pixel at the centre of the attachment's rectangle, on the page the attachment names,
  // so it shows which drawing was packed there.
  static Pixel Middle(const bake::RigLayout& layout, const Attachment& attachment) {
    const IVec2 at = attachment.rect.Min() + attachment.rect.Size() / 2;
    return layout.pages[attachment.page].At(at.x, at.y);
  }

  // Must stay declared before rig, whose initializer reads owl.document; members are initialized
  // in order of declaration.
  const bake::RigLayout owl = bake::RigLayout::Of({bake::Element::Parse(kOwl, "owl"), "owl"});
  const std::shared_ptr<Rig> rig = std::make_shared<Rig>("owl", owl.document);
};

TEST_F(RigBakeTest, GroupsBecomeBonesSlotsAndSkins) {
  const auto named = [](const char* name) { return Field(&Rig::Slot::name, name); };
  // Drawing order decides the slots. What the body draws after the eyes cannot share its first
  // slot, so it becomes "body#2", and the switched part of the eyes becomes "eyes#2".
  EXPECT_THAT(rig->slots, ElementsAre(named("belly"), named("body"), named("eyes"), named("eyes#2"), named("body#2")));
  EXPECT_EQ(rig->FindSwitchedSlot("eyes"), 3);
  // Counted are the belly, the summer and winter bodies, the eyeball, the open eye and the last
  // path. The empty "closed" group adds none.
  EXPECT_EQ(rig->attachments.size(), 6) << "only what differs between skins is baked twice";

  Skeleton skeleton(rig);
  EXPECT_EQ(Vec2(skeleton.BoneMatrix(skeleton.BoneIndex("eyes"))[2]), Vec2(0, 3));
  // The belly spans 50 to 150 across and 100 to 200 down, which is -1,0 to 1,2 in the world;
  // corners 0 and 2 are its opposite ends.
  const auto corners = skeleton.WorldVertices(0, *skeleton.AttachmentOf(0));
  EXPECT_LT(glm::distance(corners[0], Vec2(-1, 0)) + glm::distance(corners[2], Vec2(1, 2)), 0.03f);
  EXPECT_EQ(Middle(owl, *skeleton.AttachmentOf(1)), (Pixel{0, 255, 0, 255}));
  skeleton.SetSkin("winter");
  EXPECT_EQ(Middle(owl, *skeleton.AttachmentOf(1)), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(Middle(owl, *skeleton.AttachmentOf(3)), (Pixel{255, 0, 0, 255}));
}

TEST_F(RigBakeTest, ANamedSlotLiesOnItsChosenPage) {
  const Attachment& belly = *Skeleton(rig).AttachmentOf(0);
  ASSERT_EQ(belly.page, 1);
}

TEST_F(RigBakeTest, AMeshFollowsItsBoneAndFindsItsOwnPixels) {
  // The outline's last corner lies beyond the picture.
  constexpr auto kKite = R"(<svg viewBox="0 0 200 200" data-pivot="100 100"><g id="kite" data-pivot="100 100">
    <g data-slot="sail" data-mesh="60,60 140,60 145,100 140,140 10,140">
      <rect x="50" y="50" width="100" height="50" fill="#f00"/><rect x="50" y="100" width="100" height="50" fill="#00f"/>
    </g><rect width="60" height="60" fill="#0f0"/></g></svg>)";
  const auto kite = bake::RigLayout::Of({bake::Element::Parse(kKite, "kite"), "kite"});
  Skeleton skeleton(std::make_shared<Rig>("kite", kite.document));
  const Attachment& sail = *skeleton.AttachmentOf(0);
  // Five corners become a fan of three triangles around corner 0.
  EXPECT_THAT(sail.triangles, ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4));

  const Image& page = kite.pages[sail.page];
  const auto placeOf = [&](size_t corner) { return sail.uvs.at(corner) * Vec2(page.Size()); };
  const auto pixelAt = [&](size_t corner) { return page.At(IVec2(placeOf(corner)).x, IVec2(placeOf(corner)).y); };
  EXPECT_EQ(pixelAt(0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(3), (Pixel{0, 0, 255, 255}));
  // Corner 4 is at x = 10 while the sail's pixels begin at 50. Its texture place must stay inside
  // the sail's own rectangle, or the mesh would show a neighbour on the page.
  EXPECT_GT(placeOf(4).x, sail.rect.ToRect().x - 0.01f);

  skeleton.pose.bones[skeleton.BoneIndex("kite")].rotate = 90;
  skeleton.UpdateWorld();
  // Only the texture place is held back, not the shape. At 100 units to one, corner 10,140 is
  // -0.9,-0.4 from the pivot, and a quarter turn makes it 0.4,-0.9.
  EXPECT_LT(glm::distance(skeleton.WorldVertices(0, sail).at(4), Vec2(0.4f, -0.9f)), 0.001f);
}

TEST_F(RigBakeTest, SharedMotionsAreFittedAndOverridden) {
  Write("base/nod.motion.yaml", R"(animations:
  idle: {length: 2, loop: true, body: {x: 50, y: 50}, tail: {rotate: 5}, eyes: {attachment: [closed, happy]}})");
  Write("game/owl.rig.svg", kOwl);
  Write("game/owl.rig.yaml", "{use: [nod], animations: {idle: {body: {y: 100}}}}");
  rig->ReadMotions(Baked()->ReadDocument("owl.motions").value());

  Skeleton skeleton(rig);
  // 2.5 seconds into a loop of 2 is the moment 0.5, in the first half, where "closed" is shown.
  rig->FindAnimation("idle")->Apply(skeleton.pose, 2.5, true);
  skeleton.UpdateWorld();
  // The body rests at 0,1. The shared x of 50 adds 1 and the owl's own y of 100 adds 2, so an
  // override replaces single channels and keeps the others. The shared "tail", which the owl
  // lacks, does no harm.
  EXPECT_EQ(Vec2(skeleton.BoneMatrix(skeleton.BoneIndex("body"))[2]), Vec2(1, 3));
  EXPECT_EQ(skeleton.AttachmentOf(3), nullptr);
  rig->FindAnimation("idle")->Apply(skeleton.pose, 1.5, true);
  // The owl has no "happy", yet its eyes must not vanish in the second half.
  EXPECT_NE(skeleton.AttachmentOf(3), nullptr);
}

TEST_F(RigBakeTest, FaultsNameTheirFileAndLine) {
  const std::array<std::string, 3> kCases[] = {
      {"owl.rig.yaml", "animations:\n  a: {tail: {x: 1}}", "no bone \"tail\""},
      {"owl.rig.yaml", "animations:\n  a: {eyes: {attachment: happy}}", "no attachment \"happy\""},
      {"owl.rig.yaml", "fade: 1\nuse: [nod]", "nod.motion.yaml"},
      {"owl.rig.svg", "<svg viewBox='0 0 9 9'>\n<g transform='scale(2)'><g id='a' data-pivot='0 0'/></g></svg>",
       "transform"},
      {"owl.rig.svg", "<svg viewBox='0 0 9 9'><g id='a' data-pivot='0 0'/>\n<g id='a' data-pivot='0 0'/></svg>",
       "two bones"},
      {"owl.rig.svg", "<svg viewBox='0 0 9 9'>\n<g data-slot='a' data-mesh='0,0 9,0 3,3 0,9'/></svg>", "convex"},
      {"a.template.yaml", "name: A\nSkeletonAnimation: {rig: owl, animation: fly}", "no animation \"fly\""},
      {"a.template.yaml", "SkeletonRenderer: owl\nchildren: [{BoneFollower: wing}]", "no bone \"wing\""},
  };
  for (const auto& [file, text, fault] : kCases) {
    // Each case starts from a good owl and then replaces one file. The template cases stand last,
    // since their file is not put back.
    Write("game/owl.rig.svg", kOwl);
    Write("game/owl.rig.yaml", "animations:");
    Write("game/" + file, text);
    EXPECT_THAT(Bake().faults, Contains(AllOf(HasSubstr(file + ":2: "), HasSubstr(fault))));
  }
}

}  // namespace
