// Screen flow written as content: states that run actions one after another, and named events that lead between them.
// It enters its first state on its first frame; events sent before that wait for it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/fsm_action.h"

namespace engine {

class Reader;
class TypeRegistry;

class StateMachine : public Component {
 public:
  using Transitions = std::map<std::string, std::string>;

  struct State {
    static void Describe(Type<State>& type);

    std::vector<std::unique_ptr<FsmAction>> actions;
    Transitions on;
    std::string then;  // entered when every action has finished
  };

  static void Describe(Type<StateMachine>& type);

  // An event sent from inside an action is handled when that action's step returns.
  void SendEvent(std::string event);
  // Empty before the first frame.
  const std::string& StateName() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend class FsmAction;

  void CheckTargets(Reader& reader);
  void Finished(const FsmAction& action);
  void Run();
  bool Step();
  void Enter(const std::string& state);

  std::vector<std::pair<std::string, State>> _states;
  Transitions _on;  // from any state
  std::pair<std::string, State>* _current = nullptr;
  size_t _entered = 0;  // how many of the current state's actions
  bool _waiting = false;
  bool _busy = false;
  std::deque<std::string> _events;
};

// Sends the event to every enabled machine.
void BroadcastEvent(const std::string& event);

void RegisterFsmTypes(TypeRegistry& types);

}  // namespace engine
