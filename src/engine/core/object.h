// The base of everything that a Ref can point to, and that can own tasks and signal connections.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Job;
class Object;

// Shared by an object and its handles, and outlives it. Main thread only.
class Anchor {
 public:
  Anchor() = default;
  explicit Anchor(Object& object) : _state(new State{&object}) {}
  Anchor(const Anchor& other) : _state(other._state) {
    if (_state) ++_state->uses;
  }
  Anchor& operator=(Anchor other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~Anchor() {
    if (_state && --_state->uses == 0) delete _state;
  }

  Object* Get() const { return _state ? _state->object : nullptr; }
  // True once the object is gone or marked to go. An anchor that never had one is not.
  bool IsDestroyed() const { return _state && _state->marked; }

 private:
  friend class Object;
  struct State {
    Object* object;
    uint32_t uses = 1;
    bool marked = false;
  };
  State* _state = nullptr;
};

class Object {
 public:
  Object() : _anchor(*this) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // True from the call of Destroy on. From then its tasks and its signal handlers no longer run.
  bool IsDestroyed() const { return _anchor.IsDestroyed(); }
  const Anchor& GetAnchor() const { return _anchor; }

  // Names the object in log lines.
  virtual std::string Label() const;

  // Cancels every task started on this object.
  void StopTasks();

 protected:
  void MarkDestroyed() { _anchor._state->marked = true; }
  // Stops the tasks and empties every Ref, while the subclass is still whole.
  void Retire();

 private:
  friend class Job;
  Anchor _anchor;
  std::vector<std::weak_ptr<Job>> _jobs;
};

}  // namespace engine
