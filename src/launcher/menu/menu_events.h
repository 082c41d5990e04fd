// The events of the launcher's state machines.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/fsm/state_machine.h"
#include "launcher/names.h"

namespace Tovalinka {

enum class MenuEvents { ShowParentPopup, ClosePopup, ShowSettingsPopup };

// Names are matched by position, starting at ShowParentPopup, so a new event needs its name at the
// same place in this list.
inline EnumTable<MenuEvents> DescribeEnum(MenuEvents) {
  return NamesFrom(MenuEvents::ShowParentPopup, {"ShowParentPopup", "ClosePopup", "ShowSettingsPopup"});
}

namespace FsmExtensions {

// The enum's name is the event that the machine receives, so a renamed event must be renamed in
// the machines too.
inline void SendEvent(StateMachine& machine, MenuEvents event) { machine.SendEvent(EnumName(event)); }
inline void Broadcast(MenuEvents event) { BroadcastEvent(EnumName(event)); }

}  // namespace FsmExtensions

}  // namespace Tovalinka
