// One posed copy of a rig. Its "world" is the space of the node that shows it.
#pragma once

#include "engine/skeleton/rig.h"

namespace engine {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const Rig> rig);

  const Rig& GetRig() const { return *_rig; }
  // These three throw std::invalid_argument for a name that the rig lacks.
  size_t BoneIndex(std::string_view bone) const;
  size_t SlotIndex(std::string_view slot) const;
  void SetSkin(std::string_view skin);
  const std::string& Skin() const { return _rig->skins[_skin]; }

  void SetToRest();
  // Works the world transforms out from the pose.
  void UpdateWorld();

  const glm::mat3& BoneMatrix(size_t bone) const { return _placed[bone].matrix; }
  // Changes the pose so that the bone comes to this point, given where its parent now is.
  void MoveBoneTo(size_t bone, Vec2 point);

  // Null when the slot shows nothing.
  const Attachment* AttachmentOf(size_t slot) const;
  Vec2 ToWorld(size_t slot, Vec2 vertex) const { return BoneMatrix(_rig->slots[slot].bone) * Vec3(vertex, 1); }
  std::vector<Vec2> WorldVertices(size_t slot, const Attachment& attachment) const;
  // That of its bone, times those of the bones above.
  float SlotAlpha(size_t slot) const { return _placed[_rig->slots[slot].bone].alpha; }
  // The box around all that shows.
  Rect Bounds() const;

  RigPose pose;
  bool flipX = false;
  bool flipY = false;

 private:
  struct Placed {
    glm::mat3 matrix{1};
    float alpha = 1;
  };

  Placed ParentOf(size_t bone) const;

  std::shared_ptr<const Rig> _rig;
  std::vector<Placed> _placed;
  size_t _skin = 0;
};

}  // namespace engine
