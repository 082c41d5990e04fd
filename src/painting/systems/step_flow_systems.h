// Keeps a character's paint steps in time with its animator: a state begins a step, and a finished step sends the
// animator on. One character is in edit at a time.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

class StartDrawingSystem : public ReactivePoolsSystem {
 public:
  explicit StartDrawingSystem(Pools& pools);
  void Initialize() override;

 private:
  void React(const Entities& entities) override;
};

// Also ends the drawing, at the first state without a step once every step is done.
class SyncStepsToAnimatorSystem : public ReactivePoolsSystem {
 public:
  explicit SyncStepsToAnimatorSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// Retires completed outlines, and ends their step with the last of them.
class NextStageCheckSystem : public ReactivePoolsSystem {
 public:
  explicit NextStageCheckSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class FinishDrawingSystem : public ReactivePoolsSystem {
 public:
  explicit FinishDrawingSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
