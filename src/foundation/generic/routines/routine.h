// Routines that their owner steps: a stack of sequences, a set that runs side by side, and a queue that takes turns.
#pragma once

#include <deque>
#include <ranges>
#include <vector>

#include "foundation/generic/errors.h"
#include "foundation/generic/routines/step_sequence.h"

namespace Vyx::Generic::Routines {

class RoutinesSet;

class Routine : public IRoutine {
 public:
  Routine() = default;
  explicit Routine(StepsPtr steps) : _stack{std::move(steps)} {}

  // Takes the first step at once.
  static std::shared_ptr<Routine> Run(StepsPtr steps);

  bool Advance() override;
  bool IsStarted() const override { return _started; }
  // Not before its children are.
  bool IsFinished() const override { return _finished; }
  void Break() override;
  std::any ExitValue() const override { return _exitValue; }
  std::string ToString() const;

 private:
  // Runs passes until the step ends, or the body does, which gives true.
  bool Execute();
  void Handle(const Yield& value);
  void AdvanceChildren();

  std::vector<StepsPtr> _stack;
  bool _finished = false;
  bool _started = false;
  std::any _exitValue;
  std::shared_ptr<RoutinesSet> _parallelRoutines;
};

// A routine as it is, and any other sequence wrapped in one.
RoutinePtr AsRoutine(StepsPtr steps);

class RoutinesSet : public IRoutine {
 public:
  RoutinesSet() = default;
  template <std::ranges::range Many>
  explicit RoutinesSet(const Many& routines) {
    Add(routines);
  }

  RoutinePtr Add(StepsPtr steps) { return _routines.emplace_back(AsRoutine(std::move(steps))); }
  template <std::ranges::range Many>
  void Add(const Many& routines) {
    for (const auto& routine : routines) Add(routine);
  }
  void Remove(const RoutinePtr& routine);
  bool IsEmpty() const { return _routines.empty(); }
  auto begin() const { return _routines.begin(); }
  auto end() const { return _routines.end(); }

  bool Advance() override;
  bool IsStarted() const override { return _isStarted; }
  bool IsFinished() const override { return _isFinished; }
  void Break() override { throw NotImplementedError("A set of routines cannot be broken"); }

 private:
  std::vector<RoutinePtr> _routines;
  bool _isStarted = false;
  bool _isFinished = false;
};

class RoutinesQueue : public IRoutine {
 public:
  RoutinesQueue() = default;
  template <std::ranges::range Many>
  explicit RoutinesQueue(const Many& routines) {
    Enqueue(routines);
  }

  RoutinesQueue& Enqueue(StepsPtr steps);
  template <std::ranges::range Many>
  RoutinesQueue& Enqueue(const Many& routines) {
    for (const auto& routine : routines) Enqueue(routine);
    return *this;
  }
  void Clear() { _queue.clear(); }

  bool Advance() override;
  bool IsStarted() const override { return _started; }
  bool IsFinished() const override { return _finished; }
  void Break() override { Clear(); }

 private:
  std::deque<RoutinePtr> _queue;
  bool _finished = false;
  bool _started = false;
};

namespace RoutineExecute {

inline bool Execute(IRoutine* routine) { return routine && routine->Advance(); }

// Lets go of a routine that has ended.
inline bool Execute(RoutinePtr& routine) {
  if (Execute(RoutinePtr(routine).get())) return true;
  routine = nullptr;
  return false;
}

inline bool IsNullOrFinished(const RoutinePtr& routine) { return !routine || routine->IsFinished(); }

// Throws std::bad_any_cast for a value of another type.
template <class T>
std::optional<T> GetExitValue(const Routine& routine) {
  if (!routine.IsFinished()) throw InvalidOperationError("Routine is not finished");
  if (!routine.ExitValue().has_value()) return std::nullopt;
  return std::any_cast<T>(routine.ExitValue());
}

}  // namespace RoutineExecute

}  // namespace Vyx::Generic::Routines
