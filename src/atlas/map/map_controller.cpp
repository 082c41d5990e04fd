/*
 * Connects to the gestures while enabled and turns them into targets and zoom commands for
 * CameraController. A drag runs from OnDragStart to OnDragEnd under TouchState, while a tap goes
 * through Approach, which marks a primary target. Apart from drags in the safari, gestures move
 * the camera only while no activity runs.
 */
#include "atlas/map/map_controller.h"

#include "atlas/map/camera_controller.h"
#include "atlas/minigames/minigames.h"
#include "atlas/startup/small_components.h"
#include "atlas/startup/ui.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/input/pointers.h"

namespace Atlas {
namespace {

using EZ = CameraController::EZ;

// Closer in than this, a tap on the focused animal greets it again.
constexpr float kGreetingZoom = 10;

}  // namespace

void MapController::Describe(Type<MapController>& type) {
  type.Field("MainCamera", &MapController::MainCamera)
      .Method("PressZoomPlus", &MapController::PressZoomPlus)
      .Method("PressZoomMinus", &MapController::PressZoomMinus);
}

void MapController::OnCreate() {
  Instance = this;
  // These are static and outlive the component, so a new one must clear what an earlier one left.
  TouchState = State::None;
  PrimaryTargetSet = false;
  PrimaryTarget = Vec3(0);
}

void MapController::OnEnable() {
  Gestures& input = GestureInput();
  _listening.push_back(input.dragStarted.Connect([this](const Gesture& gesture) { OnDragStart(gesture); }));
  _listening.push_back(input.dragged.Connect([this](const Gesture& gesture) { OnDrag(gesture); }));
  _listening.push_back(input.dragEnded.Connect(OnDragEnd));
  _listening.push_back(input.tapped.Connect(OnTap));
  _listening.push_back(input.pinchedIn.Connect([](const Gesture& gesture) { OnPinch(-gesture.amount); }));
  _listening.push_back(input.pinchedOut.Connect([](const Gesture& gesture) { OnPinch(gesture.amount); }));
  // This ends a drag too: further drag events are ignored until a new drag starts.
  _listening.push_back(input.pinchEnded.Connect([](const Gesture&) { TouchState = State::None; }));
}

void MapController::GestureInputEnable(bool enable, float delay) {
  // A pending switch-on must go first, or it would turn the input back on after a later call had
  // turned it off.
  GestureInputEnablerRoutine.Cancel();
  if (!enable) return GestureInput().SetEnabled(false);
  GestureInputEnablerRoutine = Start(*this, After(delay, [this] {
    GestureInput().SetEnabled(true);
    // From here on the view may catch animals again, which ReturnToMap holds off while the view
    // draws back.
    PrimaryTargetSet = false;
  }));
}

void MapController::PressZoomPlus() {
  UI::TryPlayFX("ui", "ZoomIn");
  if (Minigames::IsIdle()) CameraController::SetZoom(EZ::Inc);
}

void MapController::PressZoomMinus() {
  UI::TryPlayFX("ui", "ZoomOut");
  if (Minigames::IsIdle()) CameraController::SetZoom(EZ::Dec);
}

void MapController::OnDragStart(const Gesture& gesture) {
  // A second start during a drag is ignored, as it would replace the starting points that OnDrag
  // measures from.
  if (gesture.fingers > 1 || TouchState == State::Drag) return;
  if (!Minigames::IsIdle() && !Minigames::IsSafari()) return;
  _initTouchPos = gesture.position;
  _initCamPos = MainCamera->GetNode().Position();
  TouchState = State::Drag;
  // The finger takes the view off the way to a tapped animal, so the view may catch wherever it is left.
  PrimaryTargetSet = false;
}

void MapController::OnDrag(const Gesture& gesture) {
  if (gesture.fingers > 1 || TouchState != State::Drag || gesture.position == _initTouchPos) return;
  // The move is measured from the start of the drag and not from the last event, so no error adds
  // up. If the finger has gone 2 units right, the target lies 2 left of the starting centre, or 2
  // right of it in the safari.
  const Vec3 moved = MainCamera->ScreenToPlane(gesture.position) - MainCamera->ScreenToPlane(_initTouchPos);
  // The finger holds the map, but in the safari it holds the viewfinder.
  CameraController::SetTarget(Minigames::IsSafari() ? _initCamPos + moved : _initCamPos - moved);
}

void MapController::OnDragEnd(const Gesture& gesture) {
  if (gesture.fingers > 1 || TouchState != State::Drag) return;
  // Without this the view would go on easing towards the last drag target after the finger lifts.
  CameraController::StopMoving();
  TouchState = State::None;
}

void MapController::OnPinch(float spread) {
  if (!Minigames::IsIdle()) return;
  // The spread is signed: pinching in arrives negative and makes the size grow. It must be stored
  // before the command, which uses it up.
  CameraController::DeltaZoom = spread;
  CameraController::SetZoom(EZ::Delta);
}

void MapController::OnTap(const Gesture& gesture) {
  if (!Minigames::IsIdle() || IsOverUi(gesture.position) || !gesture.picked || TouchState == State::Drag) return;
  const Node& picked = *gesture.picked;
  if (picked.layer == LayerNamed("Movable") && picked.tag != "Tappable") {
    Approach(picked);
  } else if (picked.Get<AnimalClick>()) {
    UI::TryPlayFX("ingame", "Leaves");
    picked.Require<Animator>().Play("tap", 0, 0);
  }
}

void MapController::Approach(const Node& picked) {
  const Ref<Animal> animal = Animal::GetAnimalPointer(picked.name);
  // Zoom is the size aimed for, not the one reached, and is read before SetZoom below changes it.
  // At 11 a tap only approaches, while at 8 or 7 the active animal also greets.
  if (animal && animal == Animal::ActiveVal && CameraController::Zoom < kGreetingZoom) animal->OnAnimalClick();
  PrimaryTarget = animal ? animal->Anchor->Position() : picked.Position();
  PrimaryTargetSet = true;
  CameraController::SetTarget(PrimaryTarget);
  CameraController::SetZoom(EZ::Max);
}

}  // namespace Atlas
