/*
 * Drives a machine through its states in small steps. OnStart, SendEvent and Finished record what
 * happened and call Run, which repeats Step until nothing is left to do. A step enters one action,
 * changes the state or drops one event. _entered counts the actions entered in the current state,
 * and _waiting is set while the latest of them has not finished.
 */
#include "engine/fsm/state_machine.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"

namespace engine {

void FsmAction::Finish() {
  if (_machine) _machine->Finished(*this);
}

StateMachine& FsmAction::Machine() const { return *_machine; }

void StateMachine::State::Describe(Type<State>& type) {
  type.Field("do", &State::actions).Field("on", &State::on).Field("then", &State::then);
}

void StateMachine::Describe(Type<StateMachine>& type) {
  type.Field("states", &StateMachine::_states)
      .Field("on", &StateMachine::_on)
      .Method("SendEvent", &StateMachine::SendEvent)
      .Check(&StateMachine::CheckTargets)
      .CheckedLast();
}

void StateMachine::CheckTargets(Reader&) {
  if (_states.empty()) throw ContentError("a state machine needs a state");
  const auto check = [this](const std::string& target) {
    if (std::ranges::count(_states, target, [](const auto& state) { return state.first; }) == 0) {
      throw ContentError(fmt::format("there is no state \"{}\"", target));
    }
  };
  for (const auto& transition : _on) check(transition.second);
  for (const auto& [name, state] : _states) {
    for (const auto& transition : state.on) check(transition.second);
    if (!state.then.empty()) check(state.then);
    for (const auto& action : state.actions) action->Check();
  }
}

void StateMachine::OnCreate() {
  for (auto& [name, state] : _states) {
    for (const auto& action : state.actions) {
      // Set before the action's OnCreate, which may already use Machine().
      action->_machine = this;
      Guarded(this, [&] { action->OnCreate(); });
    }
  }
}

void StateMachine::OnStart() {
  _current = &_states.front();
  Run();
}

void StateMachine::OnDestroy() {
  // Before the first state _entered is 0, so the null _current is not touched. OnExit is not
  // called here.
  for (size_t i = 0; i < _entered; ++i) _current->second.actions[i]->StopTasks();
}

const std::string& StateMachine::StateName() const {
  static const std::string kNone;
  return _current ? _current->first : kNone;
}

void StateMachine::SendEvent(std::string event) {
  _events.push_back(std::move(event));
  Run();
}

void StateMachine::Finished(const FsmAction& action) {
  // Listens to the latest action alone: with two entered, that is actions[1], and a late call from
  // actions[0] changes nothing.
  if (_entered == 0 || _current->second.actions[_entered - 1].get() != &action) return;
  _waiting = false;
  Run();
}

void StateMachine::Run() {
  // States that lead to each other without ever waiting would hang the frame. After 1000 steps Run
  // gives up until it is called again.
  constexpr int kMostSteps = 1000;
  // A call from inside a step returns here, and the outer loop picks up what it recorded. _current
  // is tested first, so that a call before OnStart does not leave _busy set.
  if (!_current || std::exchange(_busy, true)) return;
  int steps = 0;
  while (!IsDestroyed() && steps < kMostSteps && Step()) ++steps;
  if (steps == kMostSteps) LogError("{} goes round in circles at \"{}\"", Label(), StateName());
  _busy = false;
}

// A state's ready actions come before waiting events, so that an event meant for the state finds it set up.
bool StateMachine::Step() {
  State& state = _current->second;
  if (!_waiting && _entered < state.actions.size()) {
    // Both _waiting and _entered change before OnEnter runs, because the action may call Finish
    // inside it, and Finished looks for it at _entered - 1.
    _waiting = true;
    Guarded(this, [&] { state.actions[_entered++]->OnEnter(); });
    return true;
  }
  const bool leaving = !_waiting && !state.then.empty();
  const auto leadsTo = [this](const Transitions& on) { return _events.empty() ? on.end() : on.find(_events.front()); };
  const auto own = leadsTo(state.on);
  const auto global = leadsTo(_on);
  // An event goes before `then` and may interrupt an unfinished action. The state's own transition
  // wins over the machine's.
  if (own != state.on.end() || global != _on.end()) {
    _events.pop_front();
    Enter(own != state.on.end() ? own->second : global->second);
  } else if (leaving) {
    Enter(state.then);
  } else if (!_events.empty()) {
    // An event that leads nowhere from this state is dropped, not kept for a later one.
    _events.pop_front();
  } else {
    return false;
  }
  return true;
}

void StateMachine::Enter(const std::string& state) {
  // Zeroed first, so that a Finish called from OnExit is ignored.
  for (size_t i = 0, count = std::exchange(_entered, 0); i < count; ++i) {
    FsmAction& action = *_current->second.actions[i];
    action.StopTasks();
    Guarded(this, [&] { action.OnExit(); });
  }
  // CheckTargets has made sure that the target exists, so the result is not tested.
  _current = &*std::ranges::find(_states, state, [](const auto& entry) { return entry.first; });
  _waiting = false;
}

void BroadcastEvent(const std::string& event) {
  for (const auto& machine : FindAll<StateMachine>()) {
    // An earlier machine's reaction may have destroyed or disabled this one.
    if (machine && machine->IsActiveAndEnabled()) machine->SendEvent(event);
  }
}

}  // namespace engine
