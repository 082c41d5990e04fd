/*
 * Keeps the one current runtime and carries each frame to its services. The first Use of a service
 * type ends in AddService, which fills that type's slot and appends the service to the running
 * runtime's list. Phases, pauses, quit and shutdown walk this list from the front, while
 * destruction takes it from the back.
 */
#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

void detail::AddService(Service*& slot, std::unique_ptr<Service> service) {
  auto& services = Runtime::Current()._services;
  slot = service.get();
  services.push_back({&slot, std::move(service)});
}

// By index, because a visit may make a further service.
template <class Visit>
void Runtime::ForEachService(Visit&& visit) {
  for (size_t i = 0; i < _services.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // The reference stays good when the list grows, since the vector moves only the owning
    // pointers.
    Service& service = *_services[i].service;
    Guarded(&service, [&] { visit(service); });
  }
}

Runtime::Runtime(Platform& platform) : _platform(platform) {
  if (current) throw std::logic_error("Only one runtime can exist at a time");
  current = this;
  Use<Clock>();
}

Runtime::~Runtime() {
  ForEachService([](Service& service) { service.OnShutdown(); });
  // Each entry leaves the list before its service is destroyed, and its slot is cleared while the
  // service still exists, so Existing gives null inside that service's destructor.
  while (!_services.empty()) {
    const Entry last = std::move(_services.back());
    _services.pop_back();
    *last.slot = nullptr;
  }
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("The engine is not running");
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Step(float seconds) {
  Use<Clock>().Advance(seconds);
  for (int phase = 0; phase <= static_cast<int>(Phase::End); ++phase) {
    ForEachService([phase](Service& service) { service.OnPhase(static_cast<Phase>(phase)); });
  }
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  ForEachService([paused](Service& service) { service.OnPause(paused); });
  ForEachService([](Service& service) { service.OnSuspend(); });
}

void Runtime::Quit() {
  ForEachService([](Service& service) { service.OnQuit(); });
  ForEachService([](Service& service) { service.OnSuspend(); });
}

}  // namespace engine
