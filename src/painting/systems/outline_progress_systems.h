// How an outline gets done: its points are covered, it becomes ready, and it completes after a quiet time or at a press
// of the finish button.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

class OutlineChangeSystem : public ReactivePoolsSystem {
 public:
  explicit OutlineChangeSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class UpdateOutlineFillingSystem : public ReactiveSystem {
 public:
  explicit UpdateOutlineFillingSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;

  EntityGroup& _activeOutlines;
};

class CheckOutlineCompletionSystem : public ReactivePoolsSystem {
 public:
  explicit CheckOutlineCompletionSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class TimeOutBeforeTransitionToNextStateSystem : public ReactivePoolsSystem {
 public:
  explicit TimeOutBeforeTransitionToNextStateSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class CheckStepCompletedSystem : public ReactivePoolsSystem {
 public:
  explicit CheckStepCompletedSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class ClickOutlineCompletedButtonSystem : public ReactivePoolsSystem {
 public:
  explicit ClickOutlineCompletedButtonSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
