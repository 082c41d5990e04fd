/*
 * Shows a dot at each uncovered point of the outlines and keeps the dots on the moving character.
 * SetOutline creates the marks, UpdateOutline pops dots as the flags fill up, ResetOutline drops
 * the marks of outlines that are no longer active, and OnLateUpdate places what is left. Nodes are
 * pooled: being inactive is what makes one free for TakeInstance.
 */
#include "painting/systems/point_visualiastor.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "painting/story_engine/painting_steps.h"

namespace Tintwork {

namespace {

// The scale at which something at that point looks as large as it does to an unzoomed camera.
float UnzoomedScale(const Camera& camera, Vec3 point) {
  constexpr float kUnitsHigh = 7.2f;
  // Measures one unit upward as a share of the view. If the camera shows 7.2 units, that is 1/7.2
  // and the scale is 1; zoomed in to 3.6 units, it is 1/3.6 and the scale is 0.5.
  return 1 / (kUnitsHigh * (camera.WorldToViewport(point + Vec3(0, 1, 0)).y - camera.WorldToViewport(point).y));
}

}  // namespace

void PointVisualiastor::Describe(Type<PointVisualiastor>& type) {
  type.Field("PointTemplate", &PointVisualiastor::PointTemplate)
      .Field("DeathTemplate", &PointVisualiastor::DeathTemplate)
      .Field("DeathTemplateDestroyTime", &PointVisualiastor::DeathTemplateDestroyTime);
}

void PointVisualiastor::OnStart() { Pools::sharedInstance().uI.CreateEntity().Add<OutlineListener>(this); }

void PointVisualiastor::SetOutline(Entity& outline) {
  // The same outline can be announced again, since the trigger includes the flags that Cover
  // replaces. A second set of marks would double its dots.
  if (std::ranges::any_of(_marks, [&](const Marks& marks) { return marks.outline == &outline; })) return;
  Marks& marks = _marks.emplace_back(outline);
  for (const bool covered : outline.Get<FilledOutlineComponent>().Points) {
    // Covered points get an empty entry, so that a dot's index stays that of its point.
    marks.dots.emplace_back(covered ? nullptr : &TakeInstance(_pointInstances, *PointTemplate));
  }
}

void PointVisualiastor::UpdateOutline(Entity& outline) {
  const auto marks =
      std::ranges::find_if(_marks, [&](const Marks& candidate) { return candidate.outline == &outline; });
  if (marks == _marks.end() || !outline.Has<FilledOutlineComponent>()) return;
  for (size_t i = 0; i < marks->dots.size(); ++i) {
    // The entry is emptied as the dot pops, so no dot pops twice.
    if (marks->dots[i] && outline.Get<FilledOutlineComponent>().Points[i]) Pop(*std::exchange(marks->dots[i], nullptr));
  }
}

// The step's other outlines keep their dots, or the child would not know what is left.
void PointVisualiastor::ResetOutline() {
  std::erase_if(_marks, [](const Marks& marks) {
    if (marks.outline && marks.outline->Has<ActiveComponent>()) return false;
    for (const auto& dot : marks.dots) {
      if (dot) dot->SetActive(false);
    }
    return true;
  });
}

void PointVisualiastor::OnLateUpdate() {
  for (const auto& [outline, dots] : _marks) {
    if (!outline) continue;
    SkeletonTarget& target = *outline->Get<SkeletonTargetComponent>().Target;
    const Camera& camera =
        *outline->Get<SkeletonPaintingStepComponent>().Controller->Entity->Get<CameraComponent>().Camera;
    target.NoAllocUpdateData();
    for (size_t i = 0; i < dots.size(); ++i) {
      if (!dots[i]) continue;
      dots[i]->SetPosition(target.WorldPointAt(outline->Get<OutlineComponent>().Points[i]));
      dots[i]->SetLocalScale(PointTemplate->LocalScale() * UnzoomedScale(camera, dots[i]->Position()));
    }
  }
}

Node& PointVisualiastor::TakeInstance(std::vector<Ref<Node>>& instances, const Node& original) {
  const auto idle =
      std::ranges::find_if(instances, [](const Ref<Node>& instance) { return !instance->IsActiveSelf(); });
  // The pool grows only when all its instances are in use.
  Node& instance = idle == instances.end() ? *instances.emplace_back(Instantiate(original, &GetNode())) : **idle;
  instance.SetActive(true);
  return instance;
}

void PointVisualiastor::Pop(Node& dot) {
  dot.SetActive(false);
  Node& effect = TakeInstance(_deathInstances, *DeathTemplate);
  effect.SetPosition(dot.Position());
  // The effect counts as taken until this delay switches it off.
  Start(effect, After(DeathTemplateDestroyTime, [&effect] { effect.SetActive(false); }));
}

}  // namespace Tintwork
