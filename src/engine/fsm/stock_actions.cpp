// The actions that every state machine may use. docs/content/flow.md shows how content writes them.
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/fsm/state_machine.h"
#include "engine/scene/call.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace actions {

// For actions that are over as soon as they are done.
class Instant : public FsmAction {
 public:
  void OnEnter() final {
    Perform();
    Finish();
  }

 private:
  virtual void Perform() = 0;
};

class Wait : public FsmAction {
 public:
  static void Describe(Type<Wait>& type) { type.Field("seconds", &Wait::_seconds).Main("seconds"); }
  void OnEnter() override {
    Start(*this, After(_seconds, [this] { Finish(); }));
  }

 private:
  float _seconds = 0;
};

// On a machine that is kept across loads, it finishes in the new scene's first frame.
class OpenScene : public FsmAction {
 public:
  static void Describe(Type<OpenScene>& type) { type.Field("scene", &OpenScene::_scene).Main("scene"); }
  void OnEnter() override { Start(*this, Open()); }

 private:
  Task<> Open() {
    co_await LoadSceneAsync(_scene);
    Finish();
  }

  std::string _scene;
};

class Broadcast : public Instant {
 public:
  static void Describe(Type<Broadcast>& type) { type.Field("event", &Broadcast::_event).Main("event"); }

 private:
  void Perform() override { BroadcastEvent(_event); }

  std::string _event;
};

// Also activates and destroys nodes: "Panel:SetActive(true)", "Panel:Destroy".
class CallMethod : public Instant {
 public:
  static void Describe(Type<CallMethod>& type) { type.Field("calls", &CallMethod::_calls).Main("calls"); }

 private:
  void Perform() override { Invoke(_calls); }

  Calls _calls;
};

}  // namespace actions

void RegisterFsmTypes(TypeRegistry& types) {
  types.Add<StateMachine, actions::Wait, actions::OpenScene, actions::Broadcast, actions::CallMethod>();
}

}  // namespace engine
