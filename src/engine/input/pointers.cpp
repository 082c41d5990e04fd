/*
 * In each Input phase, every finger is hit-tested and compared with its stored Track, and the
 * differences become hover, press, drag and click notices. A track lives from the frame its finger
 * begins until the frame it ends or is canceled. The order within a frame is hover, press or move,
 * then release, so an enter comes before a down and an up before a click.
 */
#include "engine/input/pointers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"

namespace engine {
namespace {

template <class Handler>
bool Handles(const Node& node) {
  // Handlers are found by interface, which need not be a component type. One that is switched off
  // does not count, so the search passes on to the parent.
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
  });
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && !Handles<Handler>(*node)) node = node->Parent();
  return node;
}

enum class Audience { Running, AlsoStopped };

// An ending reaches also those who were switched off meanwhile, or they would think themselves held for ever.
template <class Handler>
void Tell(const Ref<Node>& node, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event,
          Audience audience = Audience::Running) {
  if (!node) return;
  for (const auto& component : node->GetAll<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component.Get());
    // A handler told earlier in this loop may have destroyed this component.
    if (!handler || component->IsDestroyed()) continue;
    if (audience == Audience::Running && !component->IsActiveAndEnabled()) continue;
    Guarded(component.Get(), [&] { (handler->*notice)(event); });
  }
}

}  // namespace

// Services step in the order they were made, and this one reads what Input has gathered.
Pointers::Pointers() { Use<Input>(); }

void Pointers::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  for (const Finger& finger : Use<Input>().Fingers()) {
    const bool began = finger.phase == FingerPhase::Began;
    // A finger whose start was not seen here is ignored until it begins anew.
    if (!began && !_tracks.contains(finger.id)) continue;
    Track& track = _tracks[finger.id];
    const Vec2 pressPosition = began ? finger.position : track.event.pressPosition;
    track.event = {finger.id, finger.position, finger.delta, pressPosition, HitTest(finger.position)};
    Hover(track, track.event.over.Get());
    if (began) Press(track);
    if (finger.phase == FingerPhase::Moved) Move(track);
    if (finger.IsDown()) continue;
    // A canceled finger still gets its up and the end of its drag, but no click.
    Release(track, finger.phase == FingerPhase::Ended);
    Hover(track, nullptr);
    _tracks.erase(finger.id);
  }
}

void Pointers::Hover(Track& track, Node* over) {
  std::vector<Ref<Node>> now;
  for (; over; over = over->Parent()) now.emplace_back(over);
  // When a finger slides from one button to another in the same panel, the panel is in both chains
  // and hears nothing; the first button hears an exit and the second an enter.
  const auto before = std::exchange(track.entered, now);
  for (const auto& node : before) {
    if (std::ranges::count(now, node) == 0)
      Tell(node, &HoverHandler::OnPointerExit, track.event, Audience::AlsoStopped);
  }
  for (const auto& node : now) {
    if (std::ranges::count(before, node) == 0) Tell(node, &HoverHandler::OnPointerEnter, track.event);
  }
}

void Pointers::Press(Track& track) {
  // The two are sought separately: on a button inside a draggable list, the button is pressed
  // while the list waits for a drag.
  track.pressed = NearestWith<PressHandler>(track.event.over.Get());
  track.draggable = NearestWith<DragHandler>(track.event.over.Get());
  Tell(track.pressed, &PressHandler::OnPointerDown, track.event);
}

void Pointers::Move(Track& track) {
  if (!track.draggable) return;
  if (!track.dragging) {
    if (glm::distance(track.event.position, track.event.pressPosition) < DragThreshold()) return;
    track.dragging = true;
    // Scrolling a list must not press the button that the finger happened to start on.
    if (track.pressed != track.draggable) {
      // Emptying the pressed node here also keeps Release from sending a second up.
      Tell(std::exchange(track.pressed, {}), &PressHandler::OnPointerUp, track.event, Audience::AlsoStopped);
    }
    Tell(track.draggable, &DragHandler::OnBeginDrag, track.event);
  }
  Tell(track.draggable, &DragHandler::OnDrag, track.event);
}

void Pointers::Release(Track& track, bool mayClick) {
  // Decided before the up goes out, since a handler may switch components off in answer to it and
  // so change what NearestWith finds.
  const bool click = mayClick && !track.dragging && track.pressed == NearestWith<PressHandler>(track.event.over.Get());
  Tell(track.pressed, &PressHandler::OnPointerUp, track.event, Audience::AlsoStopped);
  if (click) Tell(track.pressed, &PressHandler::OnPointerClick, track.event);
  if (track.dragging) Tell(track.draggable, &DragHandler::OnEndDrag, track.event, Audience::AlsoStopped);
}

bool HasPointerHandler(const Node& node) {
  return Handles<PressHandler>(node) || Handles<DragHandler>(node) || Handles<HoverHandler>(node);
}

// Only colliders are checked for a handler: the first interface element is taken as it is, while a
// collider without one on its node or an ancestor lets the touch through to the next.
Ref<Node> HitTest(Vec2 screenPoint) {
  if (const auto elements = UiAt(screenPoint); !elements.empty()) return elements.front();
  for (const auto& collider : CollidersOnScreenAt(screenPoint)) {
    for (const Node* node = &collider->GetNode(); node; node = node->Parent()) {
      if (HasPointerHandler(*node)) return collider->GetNode();
    }
  }
  return nullptr;
}

bool Reaches(Vec2 screenPoint, const Node& node) {
  const Ref<Node> hit = HitTest(screenPoint);
  return hit && hit->IsInside(node);
}

bool IsOverUi(Vec2 screenPoint) { return !UiAt(screenPoint).empty(); }

Vec2 ScreenCenterOf(const Node& node) {
  Vec3 center = node.Position();
  if (const auto rect = node.Get<UiRect>()) {
    center = node.ToWorld(Vec3(rect->LocalRect().Center(), 0));
  } else if (const auto collider = node.Get<Collider>()) {
    center = node.ToWorld(collider->center);
  }
  // Without a canvas or a camera, the world's x and y are given unprojected.
  if (const auto canvas = node.GetInParents<Canvas>()) return canvas->WorldToScreen(center);
  const auto camera = CameraSeeing(node);
  return camera ? Vec2(camera->WorldToScreen(center)) : Vec2(center);
}

}  // namespace engine
