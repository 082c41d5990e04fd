/*
 * Prepares the engine for the word puzzle: it declares the sorting layers, then registers the
 * actions and the puzzle's types. The layers are looked up by name elsewhere, for instance in
 * MovableObject::ChangeLayer, so a string here and its uses there must be spelt alike, odd
 * spellings included. A part changes layer as it goes: from EnviromentLayer at creation to
 * WordPartsLayer in the hand, CreaturesLayer on the floor or with a creature, AcceptedParts in a
 * slot and FinishWordparts when finished.
 */
#include "words/module.h"

#include "engine/core/type.h"
#include "engine/render/sorting.h"
#include "words/creatures/creature_controller.h"
#include "words/creatures/creature_creator.h"
#include "words/creatures/movement_controller.h"
#include "words/creatures/tutorial_controller.h"
#include "words/creatures/word_part_floor.h"
#include "words/creatures/word_part_hand.h"
#include "words/fsm_actions/actions.h"
#include "words/fsm_actions/video_logo_controller.h"
#include "words/level_flow/albom_controller.h"
#include "words/level_flow/cut_scene_controller.h"
#include "words/level_flow/fade_camera_controller.h"
#include "words/level_flow/game_controller.h"
#include "words/level_flow/game_main.h"
#include "words/level_flow/level_difficulty_helper.h"
#include "words/level_flow/objec_restarter.h"
#include "words/play_field/camera_controller.h"
#include "words/play_field/gesture_controller.h"
#include "words/play_field/movable_object.h"
#include "words/play_field/object_manipulator.h"
#include "words/play_field/object_spawner.h"
#include "words/play_field/sorting_layer_handler.h"
#include "words/play_field/tapable.h"
#include "words/word_animation/animation_event_helper.h"
#include "words/word_animation/creature_animation_controller.h"
#include "words/word_animation/decor_controllers.h"
#include "words/word_animation/hat_event_handler.h"
#include "words/word_animation/menu_animation_controller.h"
#include "words/word_animation/music_controller.h"
#include "words/word_animation/prop_controllers.h"
#include "words/word_animation/sound.h"
#include "words/word_model/place_area_controller.h"
#include "words/word_model/word_controller.h"
#include "words/word_model/word_generator.h"
#include "words/word_model/word_manipulator.h"
#include "words/word_model/word_part_acceptor.h"
#include "words/word_ui/albom_popup.h"
#include "words/word_ui/game_ui.h"
#include "words/word_ui/loader_scroll.h"
#include "words/word_ui/parent_control_popup.h"
#include "words/word_ui/popup.h"
#include "words/word_ui/ui_controller.h"
#include "words/word_ui/widgets.h"

namespace Vyx::Puzzle {

void RegisterTypes(TypeRegistry& types) {
  int rank = 0;  // from the back to the front, all above the room itself
  for (const char* layer : {"EnviromentLayer", "EnviromentObjects", "AcceptedParts", "BehindCreatures",
                            "CreaturesLayer", "FinishWordparts", "WordPartsLayer"}) {
    // Counting up before use gives EnviromentLayer 1 and WordPartsLayer 7. So a part in a slot, on
    // AcceptedParts at 3, is drawn behind one on the floor, on CreaturesLayer at 5, and the part
    // in hand, at 7, lies over both. A layer added in the middle shifts the ranks after it but
    // keeps their order.
    SortingLayer::Declare(layer, ++rank);
  }
  // Below every renderer's own layer: within a creature, a part so drawn is behind its carrier.
  SortingLayer::Declare("BehindCarrier", -1);
  RegisterActions(types);
  // The list runs in plain character order, capitals before small letters, which puts GameUi ahead
  // of Gameinitializer. It is not confined to scene components: LevelDifficultyHelper and
  // ObjecRestarter, which GameMain registers as singletons, stand in it too. Types with a static
  // Describe give their injected references, fields or order there; others, such as DontDestroy,
  // have none.
  types.Add<ActionAnimationController, AlbomButtonStat, AlbomController, AlbomFsmSender, AlbomPopup,
            AnimationEventHelper, BannerManager, ButtonAudioController, ButtonStat, CameraController, CameraScaler,
            CardAnimationController, CardController, ChestAnimationController, ChestLabelAnimationController,
            ChestLableController, CollisionController, CreatureAnimationController, CreatureController, CreatureCreator,
            CutSceneController, DontDestroy, FadeCameraController, Fader, FaderHelperAnimationController,
            GalleryPageController, GameController, GameMain, GameMainVideoScene, GameUi, Gameinitializer,
            GestureController, GramofonAnimationController, HatAnimationController, HatEventHandler,
            LetterAnimationController, LevelDifficultyHelper, LoaderScroll, MenuAnimationController, MenuPopup,
            MovableObject, MovementController, MusicController, ObjecRestarter, ObjectAnimationController,
            ObjectManipulator, ObjectSpawner, ParentControlPopup, ParentalButton, PermissionController,
            PermissionOkButton, PlaceAreaController, PrivatPolicy, PuzzleLevelCompletePopup, SettingsPopup,
            SortingLayerHandler, TapableObject, TargetPool, TutorialController, UiController, VersionLable,
            VideoLocalization, VideoLogoController, WordController, WordGenerator, WordManipulator,
            WordObjectController, WordPartAcceptor, WordPartAnimationController, WordPartFloor, WordPartHand>();
}

}  // namespace Vyx::Puzzle
