// Ties its node to a bone: the node rides on the bone, or the bone is put where the node is.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

class BoneFollower : public Component {
 public:
  enum class Mode { Follow, Override };

  static void Describe(Type<BoneFollower>& type);

  // Without one, it takes the nearest skeleton on its node or above when it is enabled.
  void Bind(SkeletonRenderer& skeleton);
  bool IsBound() const { return static_cast<bool>(_skeleton); }

  Mode mode = Mode::Follow;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const std::string& BoneName() const { return _bone.empty() ? Name() : _bone; }
  void CheckBone(Reader& reader);
  void Follow();
  void Override();

  Ref<SkeletonRenderer> _skeleton;
  std::string _bone;
  bool _rotation = true;
  bool _scale = false;
  size_t _index = 0;
  Connection _following;
  Connection _overriding;
};

inline EnumTable<BoneFollower::Mode> DescribeEnum(BoneFollower::Mode) {
  return NamesFrom(BoneFollower::Mode::Follow, {"Follow", "Override"});
}

}  // namespace engine
