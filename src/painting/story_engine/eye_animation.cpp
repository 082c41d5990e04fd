/*
 * While the pointer is down, both pupils ease towards it, at most `Radius` from where they rest.
 * On release they are tweened back over `IdleTime`. Enabling switches the pupil bones to Override
 * and disabling returns them to Follow.
 */
#include "painting/story_engine/eye_animation.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Tintwork {

void EyeAnimation::Describe(Type<EyeAnimation>& type) {
  type.Field("CurrentCamera", &EyeAnimation::CurrentCamera)
      .Field("LeftEye", &EyeAnimation::LeftEye)
      .Field("RightEye", &EyeAnimation::RightEye)
      .Field("LeftEyeStart", &EyeAnimation::LeftEyeStart)
      .Field("RightEyeStart", &EyeAnimation::RightEyeStart)
      .Field("Radius", &EyeAnimation::Radius)
      .Field("IdleTime", &EyeAnimation::IdleTime)
      .Field("PupilBones", &EyeAnimation::PupilBones);
}

void EyeAnimation::OverrideBones(bool override) {
  for (const auto& bone : PupilBones) {
    if (bone) bone->mode = override ? BoneFollower::Mode::Override : BoneFollower::Mode::Follow;
  }
}

void EyeAnimation::OnUpdate() {
  const Input& input = Use<Input>();
  if (input.IsPointerDown()) return LookAt(CurrentCamera->ScreenToPlane(input.PointerPosition()));
  if (!input.PointerWentUp()) return;
  for (const auto& [pupil, rest] : {std::pair(LeftEye, LeftEyeStart), std::pair(RightEye, RightEyeStart)}) {
    // An earlier tween would pull the same pupil, so it ends before the new one starts.
    KillTweens(*pupil);
    TweenMove(*pupil, rest->Position(), IdleTime);
  }
}

void EyeAnimation::LookAt(Vec2 point) {
  constexpr float kEagerness = 10;
  const Vec2 left = LeftEyeStart->Position();
  const Vec2 offset = MoveTowards(left, point, Radius) - left;
  // A finger between the eyes and near their height mirrors the right pupil's x. With rests at x 0
  // and 2, radius 0.3 and a finger at x 1, the offsets are 0.3 and -0.3.
  const bool crossEyed = glm::distance(left, point) >= Radius && std::abs(point.y - left.y) < 2 * Radius &&
                         point.x > left.x && point.x < RightEyeStart->Position().x;
  const auto move = [](Node& pupil, Vec3 target) {
    // A 0.02 s frame covers 0.2 of the remaining way.
    pupil.SetPosition(Lerp(pupil.Position(), target, DeltaTime() * kEagerness));
  };
  move(*LeftEye, LeftEyeStart->Position() + Vec3(offset, 0));
  move(*RightEye, RightEyeStart->Position() + Vec3(crossEyed ? -offset.x : offset.x, offset.y, 0));
}

}  // namespace Tintwork
