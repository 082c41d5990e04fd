// Steps routines once a frame, and stays across scene loads.
#pragma once

#include "engine/scene/component.h"
#include "foundation/generic/routines/routine.h"

namespace Vyx::Generic::Routines {

class IRoutineExecutor {
 public:
  virtual ~IRoutineExecutor() = default;
  // A sequence that is not yet a routine takes its first step at once.
  virtual RoutinePtr StartRoutine(StepsPtr steps) = 0;
  virtual void StopRoutine(const RoutinePtr& routine) = 0;
};

class RoutineExecutor : public engine::Component, public IRoutineExecutor {
 public:
  // Throws EmptyRefError, as for any missing component, when no scene has one.
  static RoutineExecutor& Instance() {
    if (!_instance || _instance->IsDestroyed()) _instance = engine::FindFirst<RoutineExecutor>();
    if (!_instance) throw engine::EmptyRefError("Routine Executor is missing in scene!");
    return *_instance;
  }
  // Wraps even a routine in a new one, whose first step is taken here, in the caller.
  static RoutinePtr StartNewRoutine(StepsPtr steps) {
    RoutineExecutor& executor = Instance();
    return executor.StartRoutine(RoutinePtr(Routine::Run(std::move(steps))));
  }

  RoutinePtr StartRoutine(StepsPtr steps) override {
    return _routines.Add(std::dynamic_pointer_cast<IRoutine>(steps) ? steps : Routine::Run(steps));
  }
  void StopRoutine(const RoutinePtr& routine) override { _routines.Remove(routine); }

 protected:
  void OnCreate() override { engine::KeepAcrossLoads(GetNode()); }
  void OnUpdate() override { RoutineExecute::Execute(&_routines); }

 private:
  static inline engine::Ref<RoutineExecutor> _instance;
  RoutinesSet _routines;
};

}  // namespace Vyx::Generic::Routines
