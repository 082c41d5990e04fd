/*
 * Registers the screen's components and state machine steps in a single call.
 */
#include "maths/ui/ui_types.h"

#include "maths/ui/back_button_root.h"
#include "maths/ui/banner_manager.h"
#include "maths/ui/fader_controller.h"
#include "maths/ui/fsm_actions.h"
#include "maths/ui/game_modes_popup.h"
#include "maths/ui/parent_control_popup.h"
#include "maths/ui/permission_controller.h"
#include "maths/ui/start_button.h"
#include "maths/ui/widgets.h"

namespace Vyx::Arithmetic {

void RegisterUiTypes(TypeRegistry& types) {
  // Popup and Fader are absent because their pure virtual methods allow no instances. A new
  // component has to be added here to be registered by this call.
  types.Add<AnimatedButton, BackButtonController, BackButtonRoot, BannerManager, ButtonPressSound, ButtonStatsSender,
            FaderController, GameModeButton, GameModesPopup, HidePopupOnClick, ParentalButton, ParentControlPopup,
            PermissionController, PermissionPopup, PermissionPopupClick, PlayModesButton, SettingsPopup,
            ShowParentPopup, SimpleWhiteFader, StartButton, UiController, VersionLable>();
  // The steps are private to their own source file, so they cannot be named in the list above.
  RegisterUiActions(types);
}

}  // namespace Vyx::Arithmetic
