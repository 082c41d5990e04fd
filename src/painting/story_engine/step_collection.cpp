/*
 * Creates the entities of a character and its steps, and keeps the materials that show its paint.
 * Every entity made here knows the camera and this collection, so a system can get from a step to
 * the whole character. Materials are kept by atlas page, which lets a slot's edit material lead to
 * the finish one.
 */
#include "painting/story_engine/step_collection.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "painting/model/painting_components.h"
#include "painting/story_engine/painted_material.h"

namespace Tintwork {

void StateSyncController::Describe(Type<StateSyncController>& type) {
  type.Field("StateName", &StateSyncController::StateName).Field("Controller", &StateSyncController::Controller);
}

void StepCollection::Describe(Type<StepCollection>& type) {
  type.Field("BrushScaleCoefficent", &StepCollection::BrushScaleCoefficent)
      .Field("ColoredMaterialTemplate", &StepCollection::ColoredMaterialTemplate)
      .Field("FinishColoredMaterialTemplate", &StepCollection::FinishColoredMaterialTemplate)
      .Field("Steps", &StepCollection::Steps);
}

void StepCollection::Init(EntityPool& paintingPool, Animator& animator, Camera& camera) {
  const auto create = [&]() -> engine::Entity& {
    return paintingPool.CreateEntity().Add<CameraComponent>(camera).Add<StepCollectionComponent>(this);
  };
  // Just this entity gets the animator. Three steps make four entities in all.
  Entity = create().Add<AnimatorComponent>(animator);
  for (const StateSyncController& step : Steps) step.Controller->Init(create());
}

StepCollection::PageMaterials StepCollection::SetMaterial(const std::shared_ptr<Texture>& paint,
                                                          const std::shared_ptr<Texture>& page) {
  PageMaterials& materials = _materials[page.get()];
  // Looking up a new page inserts an empty pair, which the null `edit` reveals. For a known page
  // `paint` is not used, so a page must keep the same paint throughout.
  if (!materials.edit) {
    materials = {PaintedMaterial(*ColoredMaterialTemplate, paint, page),
                 PaintedMaterial(*FinishColoredMaterialTemplate, paint, page)};
  }
  return materials;
}

std::shared_ptr<Material> StepCollection::GetFinishMaterial(const Material& material) const {
  // `PaintedMaterial` stored the page as the alpha texture, so that texture is the key.
  const auto found = _materials.find(material.GetTexture(MaterialKeys::AlphaTex).get());
  return found == _materials.end() ? nullptr : found->second.finish;
}

}  // namespace Tintwork
