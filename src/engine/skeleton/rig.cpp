/*
 * Builds a Rig from a package's documents and answers lookups by name. The constructor reads the
 * layout, bones before slots, because names become indices into lists that must already be filled.
 * Load then attaches page textures and reads the motions last, since animations resolve their
 * bones and slots against the finished rig.
 */
#include "engine/skeleton/rig.h"

#include <fmt/format.h>

#include "engine/core/codec.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// `name` picks the text to compare: a member pointer, or the item itself through std::identity.
// The search is linear, and the first of several equal names wins.
template <class Items, class Name>
std::optional<size_t> IndexOf(const Items& items, std::string_view wanted, Name name) {
  const auto found = std::ranges::find(items, wanted, name);
  return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

template <class T>
T As(const Value& value) {
  Reader reader;
  return ReadAs<T>(value, reader);
}

Attachment ReadAttachment(const Value& value, std::span<const Vec2> pageSizes) {
  Attachment attachment{.page = As<size_t>(value.At("page")), .rect = PixelRect::Nearest(As<Rect>(value.At("rect")))};
  // Checked before `pageSizes` is indexed. Load relies on it too when it picks the texture by the
  // same page number.
  if (attachment.page >= pageSizes.size()) throw ContentError(value, "the rig is damaged");
  const Vec2 pageSize = pageSizes[attachment.page];
  const Rect area = As<Rect>(value.At("area")), pixels = attachment.rect.ToRect();
  if (const Value* outline = value.Find("mesh")) {
    attachment.vertices = As<std::vector<Vec2>>(*outline);
    if (attachment.vertices.size() < 3) throw ContentError(value, "the rig is damaged");
    // A fan around vertex 0: five vertices give 0,1,2, then 0,2,3, then 0,3,4. This fills the
    // outline correctly only because it is convex.
    for (size_t i = 2; i < attachment.vertices.size(); ++i) {
      for (const size_t corner : {size_t(0), i - 1, i}) attachment.triangles.push_back(static_cast<uint16_t>(corner));
    }
  } else {
    for (const auto& corner : CornersOf(area)) attachment.vertices.emplace_back(corner);
    attachment.triangles = {0, 1, 2, 2, 3, 0};
  }
  // Each vertex keeps its relative place in `area` when carried over to the pixel rectangle. With
  // an area from (-10,-10) to (10,10), vertex (0,0) has share 0.5; in pixels from (100,50) sized
  // 40 by 40 that is (120,70), and on a 200 by 100 page the uv is (0.6,0.7).
  for (const Vec2 vertex : attachment.vertices) {
    const Vec2 share = (vertex - area.Min()) / (area.Max() - area.Min());
    attachment.uvs.push_back((pixels.Min() + share * pixels.Size()) / pageSize);
  }
  return attachment;
}

}  // namespace

std::shared_ptr<Rig> Rig::Load(Package& package, std::string_view name) {
  const auto layout = package.ReadDocument(fmt::format("{}.rig", name));
  if (!layout) return nullptr;
  auto rig = std::make_shared<Rig>(std::string(name), *layout);
  for (size_t i = 0; i < layout->At("pages").Items().size(); ++i) {
    rig->pages.push_back(engine::Load<Texture>(fmt::format("{}.rig#{}", name, i), &package));
  }
  // Until here an attachment knows only its page number, so every page has to be loaded first.
  for (Attachment& attachment : rig->attachments) attachment.texture = rig->pages[attachment.page];
  // A missing motions entry is no failure: the rig then has no animations and a fade of 0. A
  // missing layout gives null instead.
  if (const auto motions = package.ReadDocument(fmt::format("{}.motions", name))) rig->ReadMotions(*motions);
  return rig;
}

Rig::Rig(std::string name, const Value& layout)
    : name(std::move(name)),
      designPerUnit(layout.At("designPerUnit").AsFloat()),
      skins(As<std::vector<std::string>>(layout.At("skins"))) {
  const auto pageSizes = As<std::vector<Vec2>>(layout.At("pages"));
  for (const Value& value : layout.At("attachments").Items()) attachments.push_back(ReadAttachment(value, pageSizes));
  for (const auto& [bone, value] : layout.At("bones").Members()) {
    // FindBone sees only the bones read so far, which is what puts parents ahead of their
    // children. A name not found among them leaves the bone a root.
    bones.push_back({bone, FindBone(value["parent"].AsText()), As<Vec2>(value.At("position"))});
  }
  for (const auto& [slot, value] : layout.At("slots").Members()) {
    // An unknown bone makes value() throw. The reference into `slots` stays valid because no other
    // slot is added while this one's choices are read.
    auto& choices = slots.emplace_back(Slot{slot, FindBone(value.At("bone").AsText()).value()}).choices;
    for (const auto& [choice, bySkin] : value.At("choices").Members()) {
      choices.push_back({choice, As<std::vector<int>>(bySkin)});
    }
  }
}

void Rig::ReadMotions(const Value& motions) {
  if (const Value* given = motions.Find("fade")) fade = given->AsFloat();
  for (const auto& [animation, value] : motions["animations"].Members())
    animations.emplace_back(animation, value, *this);
}

// The result indexes `choices`, not `attachments`. A choice really named "none" is found first;
// otherwise that name means kNothing.
std::optional<int> Rig::Slot::FindChoice(std::string_view choice) const {
  if (const auto index = IndexOf(choices, choice, &Choice::name)) return static_cast<int>(*index);
  return choice == "none" ? std::optional(RigPose::kNothing) : std::nullopt;
}

std::optional<size_t> Rig::FindBone(std::string_view bone) const { return IndexOf(bones, bone, &Bone::name); }

std::optional<size_t> Rig::FindSlot(std::string_view slot) const { return IndexOf(slots, slot, &Slot::name); }

// Suppose slot "hand" has one choice and slot "glove", on bone "hand", has three: "hand" then
// finds "glove". If nothing has alternatives, the slot of that name is returned, or nothing.
std::optional<size_t> Rig::FindSwitchedSlot(std::string_view part) const {
  const auto named = FindSlot(part);
  if (named && slots[*named].choices.size() > 1) return named;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (bones[slots[i].bone].name == part && slots[i].choices.size() > 1) return i;
  }
  return named;
}

std::optional<size_t> Rig::FindSkin(std::string_view skin) const { return IndexOf(skins, skin, std::identity()); }

// The pointer leads into `animations`, so adding more animations can invalidate it.
const RigAnimation* Rig::FindAnimation(std::string_view animation) const {
  const auto index = IndexOf(animations, animation, &RigAnimation::name);
  return index ? &animations[*index] : nullptr;
}

}  // namespace engine
