// The life of a story's brush tools, and each tool kept in step with its entity's target, colour and size.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

class CreateBrushControllersSystem : public ReactivePoolsSystem {
 public:
  explicit CreateBrushControllersSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class ChangeBrushRenderTextureWithRectSystem : public ReactivePoolsSystem {
 public:
  explicit ChangeBrushRenderTextureWithRectSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class ChangeBrushColorSystem : public ReactivePoolsSystem {
 public:
  explicit ChangeBrushColorSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class ChangeBrushSizeSystem : public ReactivePoolsSystem {
 public:
  explicit ChangeBrushSizeSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class DestroyBrushTool : public ReactivePoolsSystem {
 public:
  explicit DestroyBrushTool(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
