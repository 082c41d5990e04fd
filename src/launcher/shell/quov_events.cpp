/*
 * Reports a button's press under the name set in the scene: "play" is sent as "BUTTON_PUSH_play".
 */
#include "launcher/shell/quov_events.h"

#include "engine/core/type.h"
#include "launcher/shell/stat_sender.h"

namespace Tovalinka {

void QuovStatButton::Describe(Type<QuovStatButton>& type) {
  type.Field("_buttonName", &QuovStatButton::_buttonName)
      .Main("_buttonName")
      .Method("SendButtonEvent", &QuovStatButton::SendButtonEvent);
}

void QuovStatButton::SendButtonEvent() const { StatSender::SendEvent(QuovEvents::PushButtonEvent(_buttonName)); }

}  // namespace Tovalinka
