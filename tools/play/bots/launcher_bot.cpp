#include "play/bots/launcher_bot.h"

#include "app/start.h"

namespace play {

bool IsInLauncher() { return Use<Scenes>().CurrentName() == app::kFirstScene && !FindNode("Loading"); }

void TapGameIcon(Session& session, const std::string& game) {
  session.WaitUntil("the launcher", IsInLauncher);
  session.TapWhenFree(game);
}

}  // namespace play
