/*
 * Passes a popup's orders as events to its state machine.
 */
#include "maths/ui/popup.h"

#include "engine/fsm/state_machine.h"

namespace Vyx::Arithmetic {

void FsmPopup::Send(const char* event) const { Require<StateMachine>().SendEvent(event); }

}  // namespace Vyx::Arithmetic
