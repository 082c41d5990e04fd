// One press of the back key does one thing: it goes to a single listener.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

// In the order they are asked. The launcher hears nothing while any game listens, whether or not that one wants the
// press.
enum class BackRank { Banner, Game, Launcher };

class BackKey : public Service {
 public:
  BackKey();

  // A listener counts while its component is active and enabled, so this is called once, usually at creation. Within a
  // rank the latest comes first; with `wants` it can leave a press to the next.
  void Listen(Component& owner, BackRank rank, std::function<void()> act, std::function<bool()> wants = {});

  void OnPhase(Phase phase) override;

 private:
  struct Listener {
    Ref<Component> owner;
    BackRank rank;
    std::function<void()> act;
    std::function<bool()> wants;
  };

  std::vector<Listener> _listeners;  // in the order they are asked
};

}  // namespace engine
