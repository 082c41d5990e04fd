/*
 * Applies stored settings to nodes, renderers and animators, each at its own moment: sorting once
 * on creation, the camera fit when the screen's width changes, bone followers on enabling, and the
 * animator's integer on request.
 */
#include "painting/skeleton_animator/display_components.h"

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/skeleton/bone_follower.h"

namespace Tintwork {

void ScaleTransformToCameraSize::Describe(Type<ScaleTransformToCameraSize>& type) {
  type.Field("_targetCamera", &ScaleTransformToCameraSize::_targetCamera)
      .Field("_targeTransform", &ScaleTransformToCameraSize::_targeTransform)
      .Field("Z", &ScaleTransformToCameraSize::Z);
}

void ScaleTransformToCameraSize::OnUpdate() {
  // _syncWidth starts at 0, so the first update syncs. Only the width is watched: after a change
  // to the camera alone, Sync has to be called directly.
  if (ScreenSize().x != _syncWidth) Sync();
}

void ScaleTransformToCameraSize::Sync() {
  // orthographicSize is half the view's height: a size of 5 on a 1920 by 1080 screen gives a
  // height of 10 and a width of about 17.8.
  const float height = 2 * _targetCamera->orthographicSize;
  // Z is added along the world's axis, whichever way the camera is turned.
  _targeTransform->SetPosition(_targetCamera->GetNode().Position() + Vec3(0, 0, Z));
  _targeTransform->SetLocalScale({height * ScreenSize().x / ScreenSize().y, height, 0});
  _syncWidth = ScreenSize().x;
}

void SortingOrderSetter::Describe(Type<SortingOrderSetter>& type) {
  type.Field("Renderer", &SortingOrderSetter::Renderer)
      .Field("SortingOrder", &SortingOrderSetter::SortingOrder)
      .Field("SortingLayerId", &SortingOrderSetter::SortingLayerId);
}

void SortingOrderSetter::OnCreate() {
  // Without a renderer the component does nothing.
  if (!Renderer) return;
  Renderer->sortingLayer = SortingLayerId;
  Renderer->sortingOrder = SortingOrder;
}

void PersistantRotation::Describe(Type<PersistantRotation>& type) {
  type.Field("Rotation", &PersistantRotation::Rotation);
}

void AnimatorSetInt::Describe(Type<AnimatorSetInt>& type) {
  type.Field("Animator", &AnimatorSetInt::Animator)
      .Field("ParamName", &AnimatorSetInt::ParamName)
      .Method("SetInt", &AnimatorSetInt::SetInt);
}

void AnimatorSetInt::SetInt(int value) { Animator->SetInteger(ParamName, value); }

void PaintingSkeletonUtilityHelper::OnEnable() {
  for (const auto& follower : GetNode().GetAllInChildren<BoneFollower>(true)) {
    // Skipping bound followers makes enabling repeatable: a later pass ties only those that are
    // still unbound.
    if (!follower->IsBound()) follower->Bind(Require<SkeletonRenderer>());
  }
}

}  // namespace Tintwork
