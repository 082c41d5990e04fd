// The counting game's stage standing still, with no level: the pans are free to fill by hand.
#pragma once

#include <gtest/gtest.h>

#include "maths/ui/fader_controller.h"
#include "maths/world/back_ground_sync.h"
#include "play/session.h"

namespace Vyx::Arithmetic {

class StillStage : public testing::Test {
 protected:
  StillStage() {
    session.Wait(0.5f);
    Destroy(session.WaitForNode("Game"));
    for (const auto& riding : FindAll<IBackGroundSync>()) riding->Stop();
    Run(FindFirst<FaderController>()->HideWhiteFader());
  }

  void Run(Task<> task) {
    const TaskHandle running = Start(session, std::move(task));
    session.WaitUntil("a task to end", [&] { return !running.IsRunning(); }, 20);
  }

  play::Session session{{.package = "Math/math", .scene = "_Start"}};
};

}  // namespace Vyx::Arithmetic
