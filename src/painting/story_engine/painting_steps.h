// The two kinds of step that a character is painted in.
#pragma once

#include "engine/entities/entity.h"
#include "painting/story_engine/skeleton_target.h"

namespace Tintwork {

class PaintingEntityController : public Component {
 public:
  void Init(engine::Entity& entity);

  Ref<engine::Entity> Entity;

 protected:
  virtual void OnInit() {}
};

// Lets the child paint some slots of a skeleton, all at once.
class SkeletonPaintingStep : public PaintingEntityController {
 public:
  static void Describe(Type<SkeletonPaintingStep>& type);

  Ref<SkeletonRenderer> SkeletonAnimator;
  std::vector<SkeletonTarget> Targets;
  float BrushSizeMultuplier = 1;
  float Threshold = 0.8f;  // the share of each target's points that must be covered

 protected:
  void OnInit() override;

 private:
  void CheckSlots(Reader& reader);
};

// Gives other slots the material of one that is painted, and completes at once.
class CopySkeletonPaintingStep : public PaintingEntityController {
 public:
  static void Describe(Type<CopySkeletonPaintingStep>& type);

  void Copy() const;

  Ref<engine::SkeletonRenderer> SkeletonRenderer;
  std::vector<std::string> Slots;

 protected:
  void OnInit() override;

 private:
  std::string _copyFromSlot;
};

// Beside a step: names the file that its texture is saved under.
class RestorableTexture : public Component {
 public:
  static void Describe(Type<RestorableTexture>& type);

  std::string SavedTextureName;  // by default the node's name

 protected:
  void OnStart() override;
};

}  // namespace Tintwork
