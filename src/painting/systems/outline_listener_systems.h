// Tells the dots and the finish button how the outlines stand.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

// Fires when an outline stops being active but still has its OutlineComponent.
class ReactUiToCurrentOutlineRemovedSystem : public ReactivePoolsSystem {
 public:
  explicit ReactUiToCurrentOutlineRemovedSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Waits for the fill flags as well, because PointVisualiastor reads them in SetOutline to tell
// which points still need a dot.
class ReactUiToCurrentOutlineAddedSystem : public ReactivePoolsSystem {
 public:
  explicit ReactUiToCurrentOutlineAddedSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Speaks up only for outlines that are active when it runs.
class ShowCompletionSystem : public ReactivePoolsSystem {
 public:
  explicit ShowCompletionSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Fires when the fill flags are replaced, which happens when a point is newly covered or the flags
// start afresh.
class UpdateOutlineListenersSystem : public ReactivePoolsSystem {
 public:
  explicit UpdateOutlineListenersSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class UpdateVisualisationOutlinePointSystem : public ReactivePoolsSystem {
 public:
  explicit UpdateVisualisationOutlinePointSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

void ResetOutlineListeners(Pools& pools);
}  // namespace Tintwork
