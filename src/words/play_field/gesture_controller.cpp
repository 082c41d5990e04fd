/*
 * Runs one gesture at a time: a press on a movable part starts a drag, one elsewhere on the field
 * becomes a tap, and lifting the finger ends the drag with StopDrag.
 */
#include "words/play_field/gesture_controller.h"

#include "engine/core/type.h"
#include "engine/input/pointers.h"
#include "words/word_ui/ui_controller.h"

namespace Vyx::Puzzle {

void GestureController::Describe(Type<GestureController>& type) {
  type.Inject("ObjectManipulatorFactory", &GestureController::ObjectManipulatorFactory)
      .Inject("InputController", &GestureController::InputController);
}

void GestureController::OnUpdate() {
  // A finger lifted while the interface blocks is noticed only once the block ends.
  if (UiController::BlockByUi) return;
  const auto& touches = InputController->Touches();
  if (touches.empty()) {
    if (std::exchange(_isObjectSelected, false)) _manipulator->StopDrag();
    return;
  }
  const Touch touch = touches.front();
  // A touch on a button or a gate is not also one on what lies behind it.
  if (!_isObjectSelected && touch.TouchFirstFrame && !IsOverUi(touch.Position)) {
    // A new manipulator for each press starts with fresh hold timing.
    _manipulator = ObjectManipulatorFactory->CreateManipulator();
    if (!OnTouchStart(touch.Position)) OnTap(touch.Position);
  }
  // This also runs in the frame of the press itself.
  if (_isObjectSelected) OnTouchContinue(touch.Position);
}

bool GestureController::OnTouchStart(Vec2 position) {
  _isObjectSelected = _manipulator->TryToSelectObjectAt(position);
  if (_isObjectSelected) _manipulator->StartDrag();
  return _isObjectSelected;
}

void GestureController::ResetObject() {
  if (std::exchange(_isObjectSelected, false)) _manipulator->Abandon();
}

}  // namespace Vyx::Puzzle
