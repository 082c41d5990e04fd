#include "foundation/generic/routines/routine.h"

#include "engine/core/type_name.h"
#include "foundation/generic/routines/wait.h"

namespace Vyx::Generic::Routines {

std::shared_ptr<Routine> Routine::Run(StepsPtr steps) {
  auto routine = std::make_shared<Routine>(std::move(steps));
  routine->Advance();
  return routine;
}

bool Routine::Advance() {
  _started = true;
  if (_finished) return false;
  if (_stack.empty()) AdvanceChildren();
  const bool bodyEnded = Execute();
  if (bodyEnded && (!_parallelRoutines || _parallelRoutines->IsFinished())) _finished = true;
  return !_finished;
}

void Routine::Break() {
  _parallelRoutines = nullptr;
  _finished = true;
}

std::string Routine::ToString() const {
  const IStepSequence* top = _stack.empty() ? nullptr : _stack.back().get();
  return engine::TypeName(typeid(*this)) + (top ? engine::TypeName(typeid(*top)) : "");
}

bool Routine::Execute() {
  while (!_stack.empty() && !_finished) {
    AdvanceChildren();
    const StepsPtr top = _stack.back();
    if (!top || !top->Advance()) {
      _stack.pop_back();
      continue;
    }
    const Yield value = top->Current();
    if (std::holds_alternative<std::monostate>(value)) return false;
    Handle(value);
  }
  return true;
}

void Routine::Handle(const Yield& value) {
  if (const auto* steps = std::get_if<StepsPtr>(&value)) {
    _stack.push_back(*steps);
  } else if (const auto* load = std::get_if<std::shared_ptr<engine::SceneLoad>>(&value)) {
    _stack.push_back(Wait::Until([load = *load] { return !load || load->done || load->failed; }));
  } else if (const auto* task = std::get_if<engine::TaskHandle>(&value)) {
    _stack.push_back(Wait::While([task = *task] { return task.IsRunning(); }));
  } else if (const auto* exit = std::get_if<Routines::Break>(&value)) {
    _exitValue = exit->Value;
    _stack.pop_back();
  } else if (const auto* parallel = std::get_if<Parallel>(&value)) {
    if (parallel->IsStart) {
      if (!_parallelRoutines) _parallelRoutines = std::make_shared<RoutinesSet>();
      _parallelRoutines->Add(parallel->Routine);
    } else if (_parallelRoutines) {
      _parallelRoutines->Remove(parallel->Routine);
    }
  }
}

void Routine::AdvanceChildren() {
  // Held here, because a child may break its parent.
  if (const auto children = _parallelRoutines) children->Advance();
}

RoutinePtr AsRoutine(StepsPtr steps) {
  if (auto routine = std::dynamic_pointer_cast<IRoutine>(steps)) return routine;
  return std::make_shared<Routine>(std::move(steps));
}

void RoutinesSet::Remove(const RoutinePtr& routine) {
  const auto found = std::ranges::find(_routines, routine);
  if (found != _routines.end()) _routines.erase(found);
}

bool RoutinesSet::Advance() {
  _isStarted = true;
  for (const RoutinePtr& routine : std::vector(_routines)) routine->Advance();
  std::erase_if(_routines, RoutineExecute::IsNullOrFinished);
  _isFinished = _routines.empty();
  return !_isFinished;
}

RoutinesQueue& RoutinesQueue::Enqueue(StepsPtr steps) {
  _queue.push_back(AsRoutine(std::move(steps)));
  return *this;
}

bool RoutinesQueue::Advance() {
  _started = true;
  while (!_queue.empty()) {
    _finished = false;
    const RoutinePtr head = _queue.front();
    if (head->Advance()) break;
    // The head may have cleared the queue.
    if (!_queue.empty() && _queue.front() == head) _queue.pop_front();
  }
  _finished = _queue.empty();
  return !_finished;
}

}  // namespace Vyx::Generic::Routines
