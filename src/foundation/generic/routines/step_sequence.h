// What a routine is made of: sequences that are advanced step by step, and the values that they hand to their routine.
#pragma once

#include <any>
#include <memory>
#include <variant>

#include "engine/core/task.h"
#include "engine/scene/scenes.h"
#include "foundation/generic/sequence.h"
#include "foundation/generic/unsupported.h"

namespace Vyx::Generic::Routines {

class IStepSequence;
class IRoutine;
using StepsPtr = std::shared_ptr<IStepSequence>;
using RoutinePtr = std::shared_ptr<IRoutine>;

// Ends the sequence that yields it, and sets the routine's exit value.
struct Break {
  static Break With(std::any value) { return {std::move(value)}; }

  std::any Value;
};

// Starts or stops a child that runs beside the routine.
struct Parallel {
  static Parallel Start(RoutinePtr routine) { return {std::move(routine), true}; }
  static Parallel Start(StepsPtr steps);
  static Parallel Stop(RoutinePtr routine) { return {std::move(routine), false}; }

  RoutinePtr Routine;
  bool IsStart;
};

// Nothing (`co_yield {}`) ends the step. A sequence is run in place; a scene load, or a task such as a download, is
// waited for; a number or a text is passed over.
using Yield = std::variant<std::monostate, StepsPtr, std::shared_ptr<engine::SceneLoad>, engine::TaskHandle, Break,
                           Parallel, int, std::string>;

class IStepSequence {
 public:
  virtual ~IStepSequence() = default;
  // False once it has ended.
  virtual bool Advance() = 0;
  virtual Yield Current() const { return {}; }
  void Reset() { throw NotSupportedError("A step sequence cannot start over"); }
};

class IRoutine : public IStepSequence {
 public:
  virtual bool IsStarted() const = 0;
  virtual bool IsFinished() const = 0;
  virtual void Break() = 0;
  virtual std::any ExitValue() const { return {}; }
};

// A sequence written as a coroutine, which is kept with its captures: `Steps([]() -> Body { co_yield {}; })`.
using Body = Enumerator<Yield>;
StepsPtr Steps(std::function<Body()> body);

}  // namespace Vyx::Generic::Routines
