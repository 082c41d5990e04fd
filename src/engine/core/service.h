// An engine facility of which a runtime has one: made at its first use, and called at every phase of the frame.
#pragma once

#include <memory>

#include "engine/core/object.h"

namespace engine {

// A frame, in order.
enum class Phase {
  Input,
  Start,
  Update,
  Tasks,
  Tweens,
  Animators,
  Skeletons,
  Physics,
  LateUpdate,
  Layout,
  Draw,
  Drawn,
  Free,  // destroyed nodes go, then requested scenes load
  End,
};

class Service : public Object {
 public:
  virtual void OnPhase(Phase) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // After everyone has heard of a pause, a resume or the quit: there may be no further frame.
  virtual void OnSuspend() {}
  // Called on every service, while all still exist, when the runtime ends.
  virtual void OnShutdown() {}
};

namespace detail {

template <class T>
inline Service* serviceSlot = nullptr;

void AddService(Service*& slot, std::unique_ptr<Service> service);

}  // namespace detail

// The running runtime's service of this type.
template <class T>
T& Use() {
  if (!detail::serviceSlot<T>) detail::AddService(detail::serviceSlot<T>, std::make_unique<T>());
  return static_cast<T&>(*detail::serviceSlot<T>);
}

// The same without making it: null when there is none, as in a destructor that runs after the runtime's.
template <class T>
T* Existing() {
  return static_cast<T*>(detail::serviceSlot<T>);
}

}  // namespace engine
