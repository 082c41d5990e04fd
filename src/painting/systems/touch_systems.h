// The finger: read into the touch entity, and turned into stroke segments.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

// A press that starts on the interface never paints; one that starts on the picture goes on over it.
class TouchHandlerSystem : public ReactivePoolsSystem {
 public:
  explicit TouchHandlerSystem(Pools& pools);
  void Initialize() override;

 private:
  void React(const Entities& entities) override;
};

// Strokes show only while the finger is down.
class BrushEnablerSystem : public ReactivePoolsSystem {
 public:
  explicit BrushEnablerSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Draws the segment from a tool's last position to its new one.
class ChangeBrushPositionSystem : public ReactivePoolsSystem {
 public:
  explicit ChangeBrushPositionSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
