/*
 * Gives scene nodes small behaviours that run by themselves: a one-time shift for a notched
 * screen, a shared fade, a shrinking tween, and survival across scene loads.
 */
#include "atlas/startup/small_components.h"

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace Atlas {

void iPhoneSucks::Describe(Type<iPhoneSucks>& type) {
  type.Field("ShiftedElementsToLeft", &iPhoneSucks::ShiftedElementsToLeft)
      .Field("ShiftedElementsToRight", &iPhoneSucks::ShiftedElementsToRight)
      .Field("Padding", &iPhoneSucks::Padding);
}

void iPhoneSucks::OnStart() {
  // Both orientations of that one screen size count; on others the nodes stay put.
  if (ScreenSize() != Vec2(2436, 1125) && ScreenSize() != Vec2(1125, 2436)) return;
  const Vec3 shift(Padding, 0, 0);
  // With a Padding of 100, a node at x 300 goes to 200 from this list and to 400 from the other.
  for (const auto& node : ShiftedElementsToLeft) node->SetPosition(node->Position() - shift);
  for (const auto& node : ShiftedElementsToRight) node->SetPosition(node->Position() + shift);
}

void CommonAlphaController::Describe(Type<CommonAlphaController>& type) {
  type.Field("MainReference", &CommonAlphaController::MainReference)
      .Field("_targetRendereres", &CommonAlphaController::_targetRendereres);
}

void CommonAlphaController::OnUpdate() {
  if (!MainReference) return;
  // Only the alpha is copied, so each target keeps its own tint.
  for (const auto& target : _targetRendereres) target->color.a = MainReference->color.a;
}

void ObjectScaler::Describe(Type<ObjectScaler>& type) {
  type.Field("_curve", &ObjectScaler::_curve).Field("_scaleTime", &ObjectScaler::_scaleTime);
}

// The node itself stays, at scale zero.
void ObjectScaler::OnStart() { TweenScale(GetNode(), Vec3(0), _scaleTime).With(_curve); }

void DontDestroy::OnCreate() { KeepAcrossLoads(GetNode()); }

}  // namespace Atlas
