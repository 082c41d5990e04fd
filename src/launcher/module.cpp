/*
 * Adds the launcher's component classes to the engine's type registry, in groups that follow the
 * features they belong to. Services and plain helpers are not among them: StatSender is reached
 * through Use, and the bridge's wrappers are made with make_shared in GameMainQuov.
 */
#include "launcher/module.h"

#include "engine/core/type.h"
#include "launcher/loading/game_loader.h"
#include "launcher/localization/localization_initializer.h"
#include "launcher/localization/ui_localizers.h"
#include "launcher/menu/button_listener.h"
#include "launcher/menu/ferris_wheel.h"
#include "launcher/menu/fsm_actions.h"
#include "launcher/menu/game_loading_fader.h"
#include "launcher/menu/link_buttons.h"
#include "launcher/menu/loading_loader.h"
#include "launcher/menu/parental_popup_quov.h"
#include "launcher/menu/parental_promo.h"
#include "launcher/menu/permission_controller.h"
#include "launcher/menu/permission_popup.h"
#include "launcher/menu/popup_buttons.h"
#include "launcher/menu/settings_popup_quov.h"
#include "launcher/menu/sound_button.h"
#include "launcher/menu/sound_togles.h"
#include "launcher/menu/system_popup.h"
#include "launcher/menu/tovalinka_menu_popup.h"
#include "launcher/rating/user_rating_starter.h"
#include "launcher/shell/banner_manager.h"
#include "launcher/shell/debug_aids.h"
#include "launcher/shell/dont_destroy.h"
#include "launcher/shell/game_main_quov.h"
#include "launcher/shell/object_cross_game_saver.h"
#include "launcher/shell/quov_events.h"
#include "launcher/shell/start_up.h"

namespace Tovalinka {

void RegisterTypes(engine::TypeRegistry& types) {
  // A class needs no Describe of its own to be listed: AttributionManager and SceneLoadingCounter
  // declare none. ObjectCrossGameSaver has an empty body and still belongs here, since the
  // clean-up looks it up on root nodes by its type.
  types.Add<AttributionManager, BannerManager, DontDestroyCleaner, DontDestroyQuov, GameMainQuov, ObjectCrossGameSaver,
            QuovStatButton, QuovVersionLable, SceneLoadingCounter, TestButton>();
  types.Add<BundleLoader, GameLoader>();
  types.Add<LocalizationInitializer, UiImageLocalizer, UiTextCodeLocalizer, UiTextLocalizer>();
  // The groups refer to each other: UiControllerQuov, added here, holds templates of
  // ParentalPopupQuov and PermissionPopup, which are added two calls further down.
  types.Add<ButtonListener, CloseCurrentPopupButton, GameLoadingFader, LoadingLoader, ProgressBar, SettingsButton,
            SettingsPopupQuov, ShowParentpopupFsmAction, ShowSettingsPopupFsmAction, SystemPopup, TovalinkaMenuPopup,
            UiControllerQuov>();
  types.Add<AppsButton, ButtonPrivacy, ButtonSupport, QuovButton>();
  types.Add<ParentalPopupQuov, ParentalPromo, ParentPopupButton, PermissionController, PermissionPopup>();
  types.Add<MusicController, MusicTogle, SoundButton, SoundTogle>();
  types.Add<ChangeFog, HookTheCabin, ShakeTheCabin, SpawnTheCabins, SpinTheWheel>();
  // One BaseReviewPopup entry serves all three windows of the rating dialog, which differ only in
  // how RatingView wires them.
  types.Add<BaseReviewPopup, RatingView, UserRatingController, UserRatingStarter>();
}

}  // namespace Tovalinka
