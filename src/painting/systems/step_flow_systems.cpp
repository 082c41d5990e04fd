/*
 * Runs a drawing as a loop between the animator and the paint steps. Entering edit triggers the
 * animator, whose state events reach SyncStepsToAnimatorSystem and activate the step named after
 * the state. NextStageCheckSystem retires finished outlines, and FinishStep then triggers the
 * animator towards its next state. When a state has no step and all steps are done, EditComponent
 * is cleared, which FinishDrawingSystem answers by closing the panel and resetting the outline
 * listeners.
 */
#include "painting/systems/step_flow_systems.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "painting/model/constants.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/story_engine/eye_animation.h"
#include "painting/story_engine/step_collection.h"
#include "painting/systems/outline_listener_systems.h"

namespace Tintwork {
namespace {

constexpr int kTicksPerSecond = 60;

Matcher CharacterInEdit() { return AllOf<StepCollectionComponent, EditComponent, AnimatorComponent>(); }

// The paint panel is out, and the character's eyes follow the finger, for just as long as there is something to paint.
void ShowPainting(Pools& pools, const Entity& character, bool painting) {
  pools.PaintingUi().Animator->SetBool(AnimatorConstants::PaintPanelShow, painting);
  if (character.Has<EyeAnimationComponent>()) character.Get<EyeAnimationComponent>().value->SetEnabled(painting);
}

// A state that names no step while some step is still unfinished changes nothing, so the animator
// may pass through states in between. With no steps at all, the first state ends the drawing,
// because all_of holds for an empty list.
void EnterState(Pools& pools, Entity& character, const AnimatorStateInfo& state) {
  const auto& steps = character.Get<StepCollectionComponent>().Steps->Steps;
  const auto isDone = [](const StateSyncController& step) { return step.Controller->Entity->Has<StepCompleted>(); };
  const auto step =
      std::ranges::find_if(steps, [&](const auto& candidate) { return state.IsName(candidate.StateName); });
  if (step != steps.end()) {
    Entity& entity = step->Controller->Entity->Set<ActiveComponent>();
    // A step without a SkeletonPaintingStepComponent still becomes active, but with the panel
    // away.
    ShowPainting(pools, character, entity.Has<SkeletonPaintingStepComponent>());
  } else if (std::ranges::all_of(steps, isDone)) {
    ShowPainting(pools, character, false);
    character.Set<EditComponent>(false);
  }
}

// Single() relies on one character in edit and one active painting step, so this must run before
// either is switched off.
void FinishStep(Pools& pools) {
  const Entity& character = *pools.painting.Group<AnimatorComponent, EditComponent>().Single();
  character.Get<AnimatorComponent>().Animator->SetTrigger(AnimatorConstants::NextKey);
  ShowPainting(pools, character, false);

  Entity& step = *pools.painting.Group<ActiveComponent, SkeletonPaintingStepComponent>().Single();
  // StepCompleted is what EnterState later checks on every step to decide whether the drawing is
  // over.
  step.Set<StepCompleted>().Set<ActiveComponent>(false);
  const StepCollection& steps = *step.Get<StepCollectionComponent>().Steps;
  const SkeletonPaintingStep& controller = *step.Get<SkeletonPaintingStepComponent>().Controller;
  SkeletonRenderer& skeleton = *controller.SkeletonAnimator;
  for (const SkeletonTarget& target : controller.Targets) {
    // The finish material is looked up by the one now in the slot, so the old one is read before
    // it is replaced.
    skeleton.SetSlotMaterial(target.TargetSlot, steps.GetFinishMaterial(*skeleton.SlotMaterial(target.TargetSlot)));
  }
}

}  // namespace

StartDrawingSystem::StartDrawingSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(CharacterInEdit())) {}

// The trigger reports additions, so a character that was in edit before this system began is
// picked up here.
void StartDrawingSystem::Initialize() {
  Use<Clock>().targetFrameRate = kTicksPerSecond;
  const EntityGroup& characters = _pools.painting.Group(CharacterInEdit());
  if (characters.Count() == 1) React(characters.Members());
}

void StartDrawingSystem::React(const Entities& entities) {
  Entity& character = *entities.front();
  if (character.Has<CanBeEdited>()) {
    character.Get<AnimatorComponent>().Animator->SetTrigger(AnimatorConstants::StartdrawingTriggerName);
  } else {
    // A character that may not be edited leaves edit at once, without starting the animator.
    character.Set<EditComponent>(false);
  }
}

SyncStepsToAnimatorSystem::SyncStepsToAnimatorSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<AnimatorComponent, AnimatorStateEnterComponent>()),
                          AllOf<AnimatorComponent, AnimatorStateEnterComponent>()) {}

void SyncStepsToAnimatorSystem::React(const Entities& entities) {
  for (const auto& event : entities) {
    for (const auto& character : _pools.painting.Group(CharacterInEdit()).Members()) {
      // Events live in the UI pool and characters in the painting pool; the shared animator is
      // what links them.
      if (character->Get<AnimatorComponent>().Animator != event->Get<AnimatorComponent>().Animator) continue;
      EnterState(_pools, *character, event->Get<AnimatorStateEnterComponent>().StateInfo);
    }
    // Marked whether or not a character matched, so events from other animators do not pile up.
    event->Set<DestroyComponent>();
  }
}

NextStageCheckSystem::NextStageCheckSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<StepCompleted, ActiveComponent, OutlineComponent>())) {}

void NextStageCheckSystem::React(const Entities& entities) {
  for (const auto& outline : entities) {
    // Losing ActiveComponent is what takes an outline out of the group counted below, so it must
    // happen first. With three active outlines and two completed, one remains and the step goes
    // on.
    outline->Set<ActiveComponent>(false).Remove<FilledOutlineComponent>().Set<DestroyComponent>();
  }
  if (_pools.painting.Group<OutlineComponent, ActiveComponent>().IsEmpty()) FinishStep(_pools);
}

// Losing any one of these components fires this, so a drawing that is broken off also closes the
// panel, not just one that ran to its last step.
FinishDrawingSystem::FinishDrawingSystem(Pools& pools)
    : ReactivePoolsSystem(
          pools, pools.painting,
          OnRemoved(AllOf<StepCollectionComponent, EditComponent, AnimatorComponent, CanBeEdited, CameraComponent>())) {
}

void FinishDrawingSystem::React(const Entities& entities) {
  for (const auto& character : entities) ShowPainting(_pools, *character, false);
  ResetOutlineListeners(_pools);
}

}  // namespace Tintwork
