/*
 * Gets a game's icon tapped from whatever state the menu is in. TapGameIcon looks at the menu
 * afresh on each pass and makes at most one move: a dialog goes first, then a scroll, and
 * otherwise it just waits until the icon can be reached.
 */
#include "play/bots/launcher_bot.h"

#include "app/start.h"
#include "engine/input/pointers.h"

namespace play {
namespace {

// The button that dismisses the dialog on top, if one is open.
Ref<Node> WayOutOfDialog() {
  for (const char* path : {"Panel/Ok", "Panel/Close", "BannerClose"}) {
    if (auto button = FindNode(path); button && Reaches(ScreenCenterOf(*button), *button)) return button;
  }
  return nullptr;
}

}  // namespace

bool IsInLauncher() { return Use<Scenes>().CurrentName() == app::kFirstScene && !FindNode("Loading"); }

void TapGameIcon(Session& session, const std::string& game) {
  constexpr int kMostMoves = 20;
  session.WaitUntil("the launcher", IsInLauncher);
  const Ref icon = session.WaitForNode(game);
  const float width = ScreenSize().x;

  for (int moves = 0; moves < kMostMoves; ++moves) {
    const Vec2 center = ScreenCenterOf(*icon);
    if (const auto button = WayOutOfDialog()) {
      session.Tap(ScreenCenterOf(*button));
    } else if (center.x < 0.05f * width || center.x > 0.95f * width) {
      const Vec2 from(width / 2, center.y);
      // At a width of 1000, an icon at 980 makes the finger go from 500 to 100, pulling the menu
      // left.
      session.Drag(from, from + Vec2(center.x < from.x ? 0.4f * width : -0.4f * width, 0));
    } else if (Reaches(center, *icon)) {
      break;
    }
    session.Wait(0.7f);
  }
  session.TapWhenFree(icon);
}

}  // namespace play
