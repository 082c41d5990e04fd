/*
 * Changes the size and angle of one stamp and reports when it is put down. TakeStamp and PutStamp
 * add and subtract the same step, so calls have to balance or the stamp's size drifts. Where it
 * lies and what it covers is decided by StampPanel.
 */
#include "painting/free_painting/stamp.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "launcher/shell/stat_sender.h"
#include "painting/model/painting_components.h"
#include "painting/screens/stats.h"

namespace Tintwork {

void Stamp::Describe(Type<Stamp>& type) {
  type.Field("_putOnScreenScale", &Stamp::_putOnScreenScale)
      .Field("_renderedObject", &Stamp::_renderedObject)
      .Field("IconFileName", &Stamp::IconFileName)
      .Field("Collider", &Stamp::Collider)
      .Field("MinScale", &Stamp::MinScale)
      .Field("MaxScale", &Stamp::MaxScale);
}

void Stamp::OnCreate() {
  if (!Collider) Collider = Require<engine::Collider>();
}

void Stamp::Init(engine::Entity& entity) {
  Entity =
      entity.Replace<StampInstanceComponent>(this).Replace<RectTransformComponent>(GetNode()).Set<DraggableComponent>();
}

void Stamp::TakeStamp() { StepScale(_putOnScreenScale); }

void Stamp::PutStamp() {
  StepScale(-_putOnScreenScale);
  Tovalinka::StatSender::SendEvent(PainStatsFactory::CreateStampEvent(Name()));
}

void Stamp::StepScale(Vec3 step) {
  constexpr float kSeconds = 0.1f;
  // From scale 1, a take aims at 1.2. A put when the tween has reached 1.1 would aim at 0.9;
  // completing it first gives 1.2 and then 1 again.
  CompleteTweens(GetNode());  // or a quick take and put would not cancel out
  TweenScale(GetNode(), glm::max(GetNode().LocalScale() + step, MinScale), kSeconds);
}

void Stamp::Grow(float amount) {
  // A take's tween still running would go on setting the scale over this one.
  CompleteTweens(GetNode());
  GetNode().SetLocalScale(glm::clamp(GetNode().LocalScale() + amount, MinScale, MaxScale));
}

void Stamp::Turn(float degrees) { GetNode().SetLocalAngle(GetNode().LocalAngle() + degrees); }

}  // namespace Tintwork
