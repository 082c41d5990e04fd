/*
 * Adds the toolkit's types to the registry in one call. AudioButton is not listed itself: its two
 * buttons are, and each takes over its fields through Base.
 */
#include "maths/toolkit/module.h"

#include "engine/core/type.h"
#include "maths/toolkit/anim_states_machine.h"
#include "maths/toolkit/audio_buttons.h"
#include "maths/toolkit/fsm_glue.h"
#include "maths/toolkit/input_controller.h"
#include "maths/toolkit/parent_popup_baner_shower.h"
#include "maths/toolkit/snap_rect.h"
#include "maths/toolkit/tovalinka_button.h"

namespace Vyx::Toolkit {

void RegisterTypes(TypeRegistry& types) {
  types.Add<AnimStatesMachine, ChangeMusicButton, ChangeSoundButton, FsmSender, FsmSenderEnum, InputController,
            ParentPopupBanerShower, QuovSnapRect, ScrollSnapRect, TovalinkaButton>();
}

}  // namespace Vyx::Toolkit
