// Shows a rig, with its origin at the node. By itself it stands at rest; a subclass poses it in UpdatePose.
#pragma once

#include "engine/core/signal.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class SkeletonRenderer : public Renderer, public ClipSource {
 public:
  using SlotMaterials = std::vector<std::pair<std::string, std::shared_ptr<Material>>>;

  static void Describe(Type<SkeletonRenderer>& type);

  // Builds the skeleton from the rig, unless there is one already and `overwrite` is false. Runs at creation.
  virtual void Initialize(bool overwrite);
  bool IsValid() const { return _skeleton.has_value(); }
  // Initializes if need be, and throws std::logic_error without a rig.
  Skeleton& GetSkeleton();

  // A material for one slot, in place of the renderer's; null takes it away. Throws for a slot that the rig lacks.
  void SetSlotMaterial(std::string_view slot, std::shared_ptr<Material> slotMaterial);
  std::shared_ptr<Material> SlotMaterial(std::string_view slot) const;
  // In the order in which their slots were first given one.
  const SlotMaterials& AllSlotMaterials() const { return _slotMaterials; }

  // Called in the skeletons' phase of each frame, after the animators. An override ends with FinishPose.
  virtual void UpdatePose(float /*seconds*/) { FinishPose(); }
  // Works out the world transforms, raising the three signals.
  void FinishPose();

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override { return _skeleton ? _skeleton->Bounds() : Rect(); }
  const ClipTiming* FindClip(std::string_view name) const override;

  Signal<SkeletonRenderer&> updateLocal;  // the pose is set, the world transforms are not
  Signal<SkeletonRenderer&> updateWorld;  // they are, and are worked out again if anyone listens
  Signal<SkeletonRenderer&> updateComplete;

  std::shared_ptr<const Rig> rig;
  Color color;
  bool flipX = false;
  bool flipY = false;

 protected:
  // An override of any of these calls it too.
  void OnCreate() override { Initialize(false); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckNames(Reader& reader);
  void PlaceBones();

  std::string _skin;
  bool _mipmaps = false;
  SlotMaterials _slotMaterials;
  std::optional<Skeleton> _skeleton;
};

}  // namespace engine
