// The canvas of free painting: one brush tool draws each segment into a texture of its own, to be blitted onto it.
#pragma once

#include "engine/ui/fitters.h"
#include "engine/ui/raw_image.h"
#include "painting/systems/pool_systems.h"

namespace Tintwork {

// Makes the canvas, blank or from the picture that the gallery left in the pool, and its brush tool.
class FreePaintingInitializationSystem : public PoolsSystem {
 public:
  FreePaintingInitializationSystem(Pools& pools, RawImage& currentImageTexture)
      : PoolsSystem(pools), _currentImageTexture(currentImageTexture) {}
  void Initialize() override;

 private:
  Ref<RawImage> _currentImageTexture;
};

class UpdateBrushControllerRenderTexture : public ReactivePoolsSystem {
 public:
  explicit UpdateBrushControllerRenderTexture(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Turns a touch on the canvas into a brush position. A touch outside it leaves the brush where it was.
class FreePaintingHandlerSystem : public ReactivePoolsSystem {
 public:
  FreePaintingHandlerSystem(Pools& pools, Node& canvas);

 private:
  void React(const Entities& entities) override;

  Ref<Node> _transform;
};

// Gives the canvas's images the shape of the screen.
class PaintingTargetCanvas : public Component {
 public:
  static void Describe(Type<PaintingTargetCanvas>& type);

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<AspectFitter>> _aspectElements;
};

}  // namespace Tintwork
