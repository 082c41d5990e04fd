/*
 * Broadcasts a configured event on a click; Describe exposes both the event's name and OnClick by
 * name.
 */
#include "maths/toolkit/fsm_glue.h"

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"

namespace Vyx::Toolkit {

void FsmSender::Describe(Type<FsmSender>& type) {
  type.Field("_eventName", &FsmSender::_eventName).Main("_eventName").Method("OnClick", &FsmSender::OnClick);
}

void FsmSender::OnClick() const { BroadcastEvent(_eventName); }

}  // namespace Vyx::Toolkit
