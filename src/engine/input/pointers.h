// Follows each finger over the interface and the colliders, and tells their handlers (pointer_handlers.h).
#pragma once

#include <map>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"

namespace engine {

class Pointers : public Service {
 public:
  Pointers();

  void OnPhase(Phase phase) override;

 private:
  struct Track {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> draggable;
    bool dragging = false;
    std::vector<Ref<Node>> entered;  // what is under the finger, and its ancestors
  };

  static void Hover(Track& track, Node* over);
  static void Press(Track& track);
  static void Move(Track& track);
  static void Release(Track& track, bool mayClick);

  std::map<int, Track> _tracks;
};

// What a touch at this screen point would land on: the top interface element, else a collider that has a handler.
Ref<Node> HitTest(Vec2 screenPoint);
// Whether a touch there would land on this node or on something below it.
bool Reaches(Vec2 screenPoint, const Node& node);
bool IsOverUi(Vec2 screenPoint);
inline bool IsPointerOverUi() { return IsOverUi(Use<Input>().PointerPosition()); }

// Where the middle of the node's rectangle or collider is seen, in pixels; without either, its position.
Vec2 ScreenCenterOf(const Node& node);

bool HasPointerHandler(const Node& node);

}  // namespace engine
