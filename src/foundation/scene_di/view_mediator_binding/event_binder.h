// Joins a subscriber's marked methods to a publisher's events of the same names. Both name theirs in their
// constructors.
#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/scene_di/names.h"

namespace SceneDI::ViewMediatorBinding {

class Publisher : public Object {
 protected:
  template <class... Args>
  void Publish(const std::string& name, Signal<Args...>& event) {
    _events[name] = {&event, [&event] { event.Clear(); }};
  }

 private:
  friend class EventBinder;

  struct Event {
    std::any signal;
    std::function<void()> clear;
  };

  std::map<std::string, Event> _events;
};

struct SubscribeAttribute {
  std::string Name;
  // False when the method does not fit the signal.
  std::function<bool(const std::any& signal)> connect;
};

class Subscriber : public Object {
 protected:
  // A method may be marked for several events.
  template <class Self, class... Args>
  void Subscribe(std::string name, void (Self::*method)(Args...)) {
    const auto connect = [this, method](const std::any& event) {
      const auto* signal = std::any_cast<Signal<Args...>*>(&event);
      if (!signal) return false;
      (*signal)->Connect(*this, [this, method](Args... args) { (static_cast<Self*>(this)->*method)(args...); });
      return true;
    };
    _subscriptions.push_back({std::move(name), connect});
  }

 private:
  friend class EventBinder;
  std::vector<SubscribeAttribute> _subscriptions;
};

// Both throw ContainerException for an event that the publisher lacks.
class EventBinder {
 public:
  static void BindEventHandlers(Subscriber& subscriber, Publisher& publisher);
  // Leaves the marked events without any handler, those of other subscribers included.
  static void UnbindEventHandlers(Subscriber* subscriber, Publisher* publisher);

 private:
  static Publisher::Event& FindEvent(Publisher& publisher, const std::string& name);
};

// Of its class, without the namespace.
std::string ShortName(const Object& object);

}  // namespace SceneDI::ViewMediatorBinding
