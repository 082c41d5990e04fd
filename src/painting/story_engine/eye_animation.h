// Two pupils that follow the finger, for as long as this is enabled.
#pragma once

#include "engine/render/camera.h"
#include "engine/skeleton/bone_follower.h"
#include "painting/names.h"

namespace Tintwork {

class EyeAnimation : public Component {
 public:
  static void Describe(Type<EyeAnimation>& type);

  Ref<Camera> CurrentCamera;
  Ref<Node> LeftEye, RightEye;
  Ref<Node> LeftEyeStart, RightEyeStart;  // where they rest
  float Radius = 0.3f;
  float IdleTime = 0.2f;
  std::vector<Ref<BoneFollower>> PupilBones;

 protected:
  void OnEnable() override { OverrideBones(true); }
  void OnDisable() override { OverrideBones(false); }
  void OnUpdate() override;

 private:
  void OverrideBones(bool override);
  void LookAt(Vec2 point);
};

}  // namespace Tintwork
