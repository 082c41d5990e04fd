#include "foundation/scene_di/view_mediator_binding/event_binder.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "foundation/scene_di/container_exception.h"

namespace SceneDI::ViewMediatorBinding {

std::string ShortName(const Object& object) {
  const std::string name = TypeName(typeid(object));
  return name.substr(name.rfind('.') + 1);
}

void EventBinder::BindEventHandlers(Subscriber& subscriber, Publisher& publisher) {
  for (const SubscribeAttribute& mark : subscriber._subscriptions) {
    if (mark.connect(FindEvent(publisher, mark.Name).signal)) continue;
    throw ContainerException(fmt::format(R"(No method of "{}" fits event "{}")", ShortName(subscriber), mark.Name));
  }
}

void EventBinder::UnbindEventHandlers(Subscriber* subscriber, Publisher* publisher) {
  if (!subscriber || !publisher) return;
  for (const SubscribeAttribute& mark : subscriber->_subscriptions) {
    const Publisher::Event& event = FindEvent(*publisher, mark.Name);
    LogInfo("Getting subscribed delegate");
    LogInfo("Target: {}", publisher->Label());
    event.clear();
  }
}

Publisher::Event& EventBinder::FindEvent(Publisher& publisher, const std::string& name) {
  const auto found = publisher._events.find(name);
  if (found != publisher._events.end()) return found->second;
  throw ContainerException(fmt::format(R"(Can't find event "{}" in type "{}")", name, ShortName(publisher)));
}

}  // namespace SceneDI::ViewMediatorBinding
