/*
 * Gives painting steps their entities and the components by which systems find them. `Init` stores
 * the entity and then lets the kind of step add itself to it. A skeleton step also hands its
 * renderer to its targets, while a copy step waits until `Copy` is called.
 */
#include "painting/story_engine/painting_steps.h"

#include "engine/core/type.h"
#include "painting/model/painting_components.h"

namespace Tintwork {

void PaintingEntityController::Init(engine::Entity& entity) {
  // Set before `OnInit`, whose overrides add components to it.
  Entity = entity;
  OnInit();
}

void SkeletonPaintingStep::Describe(Type<SkeletonPaintingStep>& type) {
  type.Field("SkeletonAnimator", &SkeletonPaintingStep::SkeletonAnimator)
      .Field("Targets", &SkeletonPaintingStep::Targets)
      .Field("BrushSizeMultuplier", &SkeletonPaintingStep::BrushSizeMultuplier)
      .Field("Threshold", &SkeletonPaintingStep::Threshold)
      .Check(&SkeletonPaintingStep::CheckSlots);
}

void SkeletonPaintingStep::CheckSlots(Reader&) {
  // Without a skeleton or its rig there is nothing to check the names against, so the step passes.
  if (!SkeletonAnimator || !SkeletonAnimator->rig) return;
  for (const SkeletonTarget& target : Targets) {
    if (!SkeletonAnimator->rig->FindSlot(target.TargetSlot))
      throw ContentError(fmt::format("{}: no slot {}", Label(), target.TargetSlot));
  }
}

void SkeletonPaintingStep::OnInit() {
  // A target's renderer is not among its described fields, and `CacheValues` cannot work without
  // it.
  for (SkeletonTarget& target : Targets) target.SkeletonAnimator = SkeletonAnimator;
  Entity->Add<SkeletonPaintingStepComponent>(this);
  // The system that sets up outlines waits for this component too, so a step without a skeleton
  // does not start it.
  if (SkeletonAnimator) Entity->Add<RectTransformComponent>(SkeletonAnimator->GetNode());
}

void CopySkeletonPaintingStep::Describe(Type<CopySkeletonPaintingStep>& type) {
  type.Field("SkeletonRenderer", &CopySkeletonPaintingStep::SkeletonRenderer)
      .Field("Slots", &CopySkeletonPaintingStep::Slots)
      .Field("_copyFromSlot", &CopySkeletonPaintingStep::_copyFromSlot);
}

void CopySkeletonPaintingStep::OnInit() { Entity->Add<CopyStepComponent>(this); }

void CopySkeletonPaintingStep::Copy() const {
  const auto material = SkeletonRenderer->SlotMaterial(_copyFromSlot);
  // A source slot without a material leaves the others as they are.
  if (!material) return;
  // The slots share one material object, not copies, so a later change to it shows on them all.
  for (const std::string& slot : Slots) SkeletonRenderer->SetSlotMaterial(slot, material);
}

void RestorableTexture::Describe(Type<RestorableTexture>& type) {
  type.Field("SavedTextureName", &RestorableTexture::SavedTextureName);
}

// Not at creation, which may come before the story's root has given the step its entity.
void RestorableTexture::OnStart() {
  Require<PaintingEntityController>().Entity->Add<SavePathNameComponent>(SavedTextureName.empty() ? Name()
                                                                                                  : SavedTextureName);
}

}  // namespace Tintwork
