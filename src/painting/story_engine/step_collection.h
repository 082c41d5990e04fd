// A character's paint steps in order, and the materials that show its paint.
#pragma once

#include "engine/entities/entity_pool.h"
#include "engine/render/material.h"
#include "painting/story_engine/painting_steps.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace Tintwork {

struct StateSyncController {
  static void Describe(Type<StateSyncController>& type);

  std::string StateName;  // the animator's state that begins the step
  Ref<PaintingEntityController> Controller;
};

class StepCollection : public Component {
 public:
  // For a slot that is being painted, and for one that is done.
  struct PageMaterials {
    std::shared_ptr<Material> edit;
    std::shared_ptr<Material> finish;
  };

  static void Describe(Type<StepCollection>& type);

  // Makes the character's entity, and one for each step.
  void Init(EntityPool& paintingPool, Animator& animator, Camera& camera);

  // One pair for each atlas page, made at its first use.
  PageMaterials SetMaterial(const std::shared_ptr<Texture>& paint, const std::shared_ptr<Texture>& page);
  // The finish material for the same page; null when there is none.
  std::shared_ptr<Material> GetFinishMaterial(const Material& material) const;

  float BrushScaleCoefficent = 1;
  std::shared_ptr<Material> ColoredMaterialTemplate;
  std::shared_ptr<Material> FinishColoredMaterialTemplate;
  std::vector<StateSyncController> Steps;
  Ref<engine::Entity> Entity;

 private:
  std::map<const Texture*, PageMaterials> _materials;  // by page, which they keep alive
};

}  // namespace Tintwork
