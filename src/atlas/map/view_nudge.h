// Where the view comes to rest on the map with an animal's face under one of the map's buttons, it eases a little
// aside, slowly, until every face is seen. Whatever the child does meanwhile takes over at once.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "atlas/names.h"
#include "engine/scene/component.h"

namespace Atlas {

class ViewNudge : public Component {
 public:
  static constexpr float REACH = 2.75f;  // the farthest it moves the view, in map units

  // The map's buttons are round: one hides what reaches into the disc drawn in its box.
  static bool Hides(const Rect& button, const Rect& face);
  // The shortest move of the view's centre, within `reach`, after which no face lies under a button; where none
  // clears them all, the one that leaves the fewest. Faces and buttons lie around the view's centre, and `room` holds
  // the moves that keep the view inside the map.
  static Vec2 Uncovering(std::span<const Rect> faces, std::span<const Rect> buttons, const Rect& room, float reach);

 protected:
  void OnUpdate() override;

 private:
  static bool LeftAlone();
  // Where the map's buttons lie on the map, around the view's centre, as the view is now.
  static std::vector<Rect> ButtonsAround();
  static Vec3 Here();
  void Judge();
  void Ease(bool resting);

  bool _easing = false;
  // The view's centre and size where it last rested and was judged, or where its ease ended.
  std::optional<Vec3> _judged;
  Vec2 _goal{0};
};

}  // namespace Atlas
