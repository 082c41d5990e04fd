/*
 * Hands the painting game's component classes to the engine's type registry, in one function that
 * the app calls. The long include list is there because each class named in an Add call must be
 * visible, and this keeps those headers away from the app. A new component needs its header above
 * and its name in one of the calls.
 */
#include "painting/module.h"

#include "engine/core/type.h"
#include "painting/brush/brush_tool_controller.h"
#include "painting/free_painting/free_painting_game.h"
#include "painting/free_painting/gallery.h"
#include "painting/screens/back_to_tovalinka.h"
#include "painting/screens/level_buttons.h"
#include "painting/screens/loader.h"
#include "painting/screens/menu.h"
#include "painting/screens/music.h"
#include "painting/screens/option_window.h"
#include "painting/screens/scene_buttons.h"
#include "painting/screens/shadow_quality_button.h"
#include "painting/screens/sound_widgets.h"
#include "painting/skeleton_animator/display_components.h"
#include "painting/skeleton_animator/menu_characters.h"
#include "painting/stories/chicken_and_dragon/chicken_and_dragon_story.h"
#include "painting/stories/fox_flowers/fox_flowers_story.h"
#include "painting/stories/named_characters.h"
#include "painting/stories/star_bear/star_bear_story.h"
#include "painting/stories/tuchka_new_year/tuchka_new_year_story.h"
#include "painting/story_engine/replaceables.h"
#include "painting/systems/animator_events.h"
#include "painting/systems/canvas_systems.h"
#include "painting/systems/point_visualiastor.h"

namespace Tintwork {

// BrushDesc and StampDesc also have a Describe but are not in these lists: they are plain structs
// held inside registered components, not components themselves.
void RegisterTypes(engine::TypeRegistry& types) {
  // Painting.
  types.Add<ConfigAsset, BrushRenderer, BrushToolController, PaintingTargetCanvas, PointVisualiastor,
            GyroscopeBackground, EntityAnimatorStateBehaviour>();
  // The two controllers that hold the available brushes and stamps are plain lists filled in by a
  // scene, so they stand beside the widgets that offer those choices.
  types.Add<PaintingUIController, ColorsPanel, ColorButton, ChoseBrush, AvailableBrushesController,
            AvailiableStampsController, FinishCurrentOutlineButton>();

  // The menu and its windows.
  types.Add<Menu, InitPools, Loader, SystemFaderRotator, LevelButtons, MenuLevelButton, AudioMixerHolder>();
  types.Add<Window, SystemMessageWindow, ParentalWindow, DelayButton, OptionWindow, OptionButton>();

  // Buttons.
  types.Add<BackToTovalinka, GoToMainMenuButton, Restart, Save, PaintStatButton, ShadowQualityButton>();
  types.Add<SoundButton, SpecialSoundButton, MusicToogle, SoundToogle, StampAppearSoundOnAnimationEvent>();

  // Characters.
  types.Add<StepCollection, SkeletonPaintingStep, CopySkeletonPaintingStep, RestorableTexture, EyeAnimation,
            MaskReplaceable, TextureReplaceable>();
  types.Add<PaintingSkeletonAnimator, DragonPainting, RestoreSlotColors, RestoreSkeletonAnimation,
            RandomSkeletonAnimationSwitcher>();
  types.Add<ScaleTransformToCameraSize, SortingOrderSetter, PersistantRotation, AnimatorSetInt,
            PaintingSkeletonUtilityHelper>();
  // These characters are registered apart from the stories, whose own characters come with their
  // games below.
  types.Add<AppleCharacter, EggPlantCharacter, MushRoomCharacter, SkeletonCharacter>();

  // Stories.
  types.Add<EnvironmentController, ChickDragHint, FoxFlowersHint, StarBearHint, ComicsUi, ComicPageView,
            StampIconMaker>();
  // Each of the four story lines holds a game, its config and its characters, followed by any
  // extra parts of that story. A fifth story would need a line of the same shape, its header above
  // and a scene name in constants.h.
  types.Add<ChickenAndDragonGame, ChickenAndDragonConfig, ChickenCharacter, EggCharacter, DragonCharacter>();
  types.Add<FoxFlowersGame, FoxFlowersConfig, FoxCharacter, FlowerCharacter, Leika, LeikaParticleTrigger>();
  types.Add<StarBearGame, StarBearConfig, BearCharacter, RocketCharacter, StartingGround>();
  types.Add<TuchkaNewYearGame, TuchkaNewYearConfig, TuchkaCharacter, FirCharacter>();

  // Free painting and the gallery.
  types.Add<FreePaintingGame, StampPanel, StampView, Stamp, StampButton, ChoseStamp, StampToolController>();
  // The gallery's classes come from gallery.h and have no part in the stories' lines above.
  types.Add<Gallery, GalleryLoader, GalleryButton, FullScreenGalleryPreview, GalleryConfirm, PermisionController>();
}

}  // namespace Tintwork
