// What happens when a step becomes active, and how a touch reaches the paint of its slots.
#pragma once

#include "engine/render/camera.h"
#include "painting/systems/pool_systems.h"

namespace Tintwork {

// Gives each target of a painting step its page's paint texture, the edit material and an outline entity.
class OutlineChangeSetupMeshControllerSystem : public ReactivePoolsSystem {
 public:
  explicit OutlineChangeSetupMeshControllerSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class CopyOutlineStepEnterSystem : public ReactivePoolsSystem {
 public:
  explicit CopyOutlineStepEnterSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Turns the touch into a brush position on every active outline.
class StoryInputHandlerSystem : public ReactivePoolsSystem {
 public:
  explicit StoryInputHandlerSystem(Pools& pools);

 protected:
  virtual Vec3 WorldPoint(const Camera& camera, Vec2 touch, const Node& skeleton) const = 0;
  virtual bool PaintsOutside(const SkeletonTarget& target) const = 0;

 private:
  void React(const Entities& entities) final;
  void MoveBrush(Entity& outline, Vec2 touch) const;
};

class OthographicStoryInputHandlerSystem : public StoryInputHandlerSystem {
 public:
  using StoryInputHandlerSystem::StoryInputHandlerSystem;

 private:
  Vec3 WorldPoint(const Camera& camera, Vec2 touch, const Node& skeleton) const override;
  bool PaintsOutside(const SkeletonTarget&) const override { return true; }
};

class PerspectiveStoryInputHandlerSystem : public StoryInputHandlerSystem {
 public:
  using StoryInputHandlerSystem::StoryInputHandlerSystem;

 private:
  Vec3 WorldPoint(const Camera& camera, Vec2 touch, const Node& skeleton) const override;
  bool PaintsOutside(const SkeletonTarget& target) const override;
};
}  // namespace Tintwork
