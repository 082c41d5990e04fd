/*
 * Ties a character's node to the entity that its StepCollection makes. Presses and trigger
 * contacts become components for systems to react to, and virtual hooks let a character add its
 * own response. `Init` has to run before any of these, as `Entity()` refers to what it creates.
 */
#include "painting/story_engine/generic_character.h"

#include "engine/core/type.h"
#include "painting/model/pools.h"

namespace Tintwork {

void GenericCharacter::Describe(Type<GenericCharacter>& type) {
  type.Field("StepCollection", &GenericCharacter::StepCollection).Check(&GenericCharacter::FindSteps);
}

void GenericCharacter::FindSteps(Reader&) {
  if (!StepCollection) StepCollection = GetNode().GetInChildren<Tintwork::StepCollection>(true);
  if (!StepCollection) throw ContentError(Label() + " has no StepCollection");
}

void GenericCharacter::Init(EntityPool& paintingPool, Animator& animator, Camera& camera) {
  // First, because the next line already needs the entity that this makes.
  StepCollection->Init(paintingPool, animator, camera);
  Entity().Add<RectTransformComponent>(GetNode()).Add<NameComponent>(Name());
  OnInit();
}

// Components are set before the hooks run, so a hook can already see them.
void GenericCharacter::OnPointerDown(const PointerEvent&) {
  if (Entity().Has<DraggableComponent>()) Entity().Set<TouchDownComponent>();
  if (Entity().Has<CanBeEdited>()) Entity().Set<EditComponent>();
  OnClick();
  OnPointerDown();
}

void GenericCharacter::OnPointerUp(const PointerEvent&) {
  Entity().Set<TouchDownComponent>(false);
  OnPointerUp();
}

void GenericCharacter::OnTriggerEnter(Collider& other) {
  // Colliders without a character are ignored. Otherwise a new UI entity holds the pair, this
  // character first.
  if (const auto met = other.Get<GenericCharacter>())
    Pools::sharedInstance().uI.CreateEntity().Add<CollisionComponent>(Entity(), met->Entity());
}

void GenericCharacter::SetCollidersEnabled(bool enabled) {
  for (const auto& collider : GetNode().GetAll<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace Tintwork
