/*
 * Turns the touches of a frame into one drag at a time. OnUpdate picks an object when a touch
 * begins, moves it while the finger stays down, and ends the drag once there are no touches.
 * `_isObjectSelected` carries the drag from one frame to the next and guards the use of
 * `_manipulator`.
 */
#include "maths/input/gesture_controller.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

bool ObjectManipulator::TryToSelectObjectAt(Vec2 position) {
  LogInfo("TryToSelectObjectAt");
  if (UiController::BlockCastFromUi) return false;
  const auto collider = ColliderAt(Camera::Main()->ScreenToPlane(position), LayerMask::Of({"Movable"}));
  _movableObject = collider ? collider->Get<MovableObject>() : nullptr;
  // An object under the tutorial's control counts as not held, so the touch picks nothing and no
  // click is sent.
  if (!IsHeld()) return false;
  _movableObject->OnClick(false);
  return true;
}

void ObjectManipulator::DragTo(Vec2 position) const {
  if (IsHeld()) _movableObject->OnDrag(position);
}

void ObjectManipulator::StopDrag() const {
  if (IsHeld()) _movableObject->OnEndDrag();
}

void GestureController::Describe(Type<GestureController>& type) {
  type.Inject("ObjectManipulatorFactory", &GestureController::ObjectManipulatorFactory)
      .Inject("InputController", &GestureController::InputController);
}

void GestureController::OnUpdate() {
  if (UiController::BlockCastFromUi) return;
  const auto& touches = InputController->Touches();
  if (touches.empty()) {
    // The exchange clears the flag as it tests it, so a release is reported once and later empty
    // frames do nothing.
    if (std::exchange(_isObjectSelected, false)) _manipulator->StopDrag();
    return;
  }
  const Touch touch = touches.front();
  // Picking sets the flag that the next line reads, so the object already moves to the finger in
  // the frame of the touch.
  if (!_isObjectSelected && touch.TouchFirstFrame) OnTouchStart(touch.Position);
  if (_isObjectSelected) OnTouchContinue(touch.Position);
}

void GestureController::OnTouchStart(Vec2 position) {
  if (!Active || IsOverUi(position)) return;
  _manipulator = ObjectManipulatorFactory->CreateManipulator();
  _isObjectSelected = _manipulator->TryToSelectObjectAt(position);
  if (_isObjectSelected) _manipulator->StartDrag();
}

}  // namespace Vyx::Arithmetic
