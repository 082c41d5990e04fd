/*
 * Turns a pose of local values into a world matrix and alpha for each bone, from which vertices
 * and bounds are taken. Changing `pose` or the flips has no effect on those until UpdateWorld
 * runs, whereas AttachmentOf reads the pose directly.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

namespace engine {
namespace {

size_t Required(std::optional<size_t> index, const Rig& rig, std::string_view kind, std::string_view name) {
  if (!index) throw std::invalid_argument(fmt::format(R"("{}" has no {} "{}")", rig.name, kind, name));
  return *index;
}

}  // namespace

// `_placed` is sized through `_rig`, which must therefore stay declared before it. Updating at
// once makes the matrices usable straight away.
Skeleton::Skeleton(std::shared_ptr<const Rig> rig) : _rig(std::move(rig)), _placed(_rig->bones.size()) {
  SetToRest();
  UpdateWorld();
}

size_t Skeleton::BoneIndex(std::string_view bone) const { return Required(_rig->FindBone(bone), *_rig, "bone", bone); }

size_t Skeleton::SlotIndex(std::string_view slot) const { return Required(_rig->FindSlot(slot), *_rig, "slot", slot); }

void Skeleton::SetSkin(std::string_view skin) { _skin = Required(_rig->FindSkin(skin), *_rig, "skin", skin); }

// Choice 0 is what a slot shows at rest.
void Skeleton::SetToRest() {
  pose.bones.assign(_rig->bones.size(), {});
  pose.shown.assign(_rig->slots.size(), 0);
}

// A root's parent is the flip itself, so the whole skeleton mirrors about its origin: flipX takes
// (2,1) to (-2,1).
Skeleton::Placed Skeleton::ParentOf(size_t bone) const {
  if (const auto parent = _rig->bones[bone].parent) return _placed[*parent];
  return {{{flipX ? -1 : 1, 0, 0}, {0, flipY ? -1 : 1, 0}, {0, 0, 1}}};
}

void Skeleton::UpdateWorld() {
  // One pass is enough because parents come before their children.
  for (size_t i = 0; i < _placed.size(); ++i) {
    const BonePose& bone = pose.bones[i];
    const float sine = std::sin(glm::radians(bone.rotate)), cosine = std::cos(glm::radians(bone.rotate));
    // The columns are the bone's x axis, y axis and origin. Rotated by 90 degrees at scale 2, the
    // x axis becomes (0,2).
    const glm::mat3 local(Vec3(cosine, sine, 0) * bone.scale * bone.scaleX,
                          Vec3(-sine, cosine, 0) * bone.scale * bone.scaleY,
                          Vec3(_rig->bones[i].position + Vec2(bone.x, bone.y), 1));
    const Placed parent = ParentOf(i);
    // Alpha is clamped before multiplying, so a child at 3 under a parent at 0.5 ends at 0.5, not
    // 1.5.
    _placed[i] = {parent.matrix * local, parent.alpha * Clamp01(bone.alpha)};
  }
}

void Skeleton::MoveBoneTo(size_t bone, Vec2 point) {
  const glm::mat3 parent = ParentOf(bone).matrix;
  // A parent scaled to zero has no inverse; the pose then stays as it was.
  if (glm::determinant(parent) == 0) return;
  // The pose counts from the rest position. With an unrotated parent at (3,0) and a rest position
  // of (1,0), the point (5,0) is (2,0) in the parent and gives x = 1.
  const Vec2 offset = Vec2(glm::inverse(parent) * Vec3(point, 1)) - _rig->bones[bone].position;
  pose.bones[bone].x = offset.x;
  pose.bones[bone].y = offset.y;
}

// The pose picks the choice and the skin picks its picture; either step can come to nothing.
const Attachment* Skeleton::AttachmentOf(size_t slot) const {
  const int choice = pose.shown.at(slot);
  const int index = choice == RigPose::kNothing ? choice : _rig->slots[slot].choices.at(choice).bySkin.at(_skin);
  return index == RigPose::kNothing ? nullptr : &_rig->attachments.at(index);
}

std::vector<Vec2> Skeleton::WorldVertices(size_t slot, const Attachment& attachment) const {
  auto vertices = attachment.vertices;
  for (Vec2& vertex : vertices) vertex = ToWorld(slot, vertex);
  return vertices;
}

Rect Skeleton::Bounds() const {
  // The limits start inside out, and if no slot counts they remain so, which yields the empty Rect
  // below.
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (size_t slot = 0; slot < pose.shown.size(); ++slot) {
    const Attachment* attachment = AttachmentOf(slot);
    if (!attachment || SlotAlpha(slot) == 0) continue;
    for (const Vec2 local : attachment->vertices) {
      const Vec2 vertex = ToWorld(slot, local);
      min = glm::min(min, vertex);
      max = glm::max(max, vertex);
    }
  }
  return min.x > max.x ? Rect() : Rect::Between(min, max);
}

}  // namespace engine
