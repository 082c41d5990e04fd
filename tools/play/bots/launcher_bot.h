// Works the launcher's menu by touch.
#pragma once

#include <string>

#include "play/session.h"

namespace play {

// The menu is up, and no game is loading.
bool IsInLauncher();
// Closes any dialog, scrolls to the game's icon and taps it.
void TapGameIcon(Session& session, const std::string& game);

}  // namespace play
