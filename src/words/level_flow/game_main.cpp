/*
 * Builds the dependency container for the puzzle and keeps it for as long as GameMain lives.
 * GameMain creates and fills it in OnCreate, resolves the touch input from it in OnStart and
 * updates that input each frame. Because its node outlives scene loads, it clears
 * SceneDependentCache after each one. GameMainVideoScene clears the cache in the same way, but
 * registers nothing in its container except the container itself.
 */
#include "words/level_flow/game_main.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_di/scene_dependent_cache.h"
#include "foundation/scene_di/scene_object_builder.h"
#include "maths/toolkit/object_manipulator_factory.h"
#include "words/creatures/creature_creator.h"
#include "words/creatures/tutorial_controller.h"
#include "words/edition.h"
#include "words/level_flow/albom_controller.h"
#include "words/level_flow/cut_scene_controller.h"
#include "words/level_flow/fade_camera_controller.h"
#include "words/level_flow/game_controller.h"
#include "words/level_flow/level_difficulty_helper.h"
#include "words/level_flow/objec_restarter.h"
#include "words/play_field/camera_controller.h"
#include "words/play_field/gesture_controller.h"
#include "words/play_field/object_manipulator.h"
#include "words/play_field/object_spawner.h"
#include "words/word_animation/music_controller.h"
#include "words/word_model/place_area_controller.h"
#include "words/word_model/word_generator.h"
#include "words/word_model/word_manipulator.h"
#include "words/word_ui/ui_controller.h"

namespace Vyx::Puzzle {
namespace {

// The order given to both roots, low enough to put them ahead of components with a higher one, so
// that the container exists before those need it.
constexpr int kBeforeAll = -1000;

}  // namespace

void GameMainVideoScene::Describe(Type<GameMainVideoScene>& type) { type.Order(kBeforeAll); }

void GameMainVideoScene::OnCreate() {
  const auto container = SceneObjectBuilder::Create();
  // The container goes in as its own instance, so that whatever is built from it can ask for
  // Container.
  container->RegisterInstance<Container>(*container);
}

void GameMainVideoScene::OnSceneLoaded(const std::string&) { SceneDependentCache::Clear(); }

void GameMain::Describe(Type<GameMain>& type) { type.Order(kBeforeAll); }

void GameMain::OnCreate() {
  if (Edition::Current()->english) LogError("GAME MAIN {}", Name());
  KeepAcrossLoads(GetNode());
  _container = SceneObjectBuilder::Create();
  // The name need not match the type, and several types can share one: MusicController,
  // AudioSwitches and GestureController all go under "GameMain", and PlaceAreaController under
  // "RightPlaceAreaController".
  _container->RegisterInstance<Container>(*_container)
      .RegisterSceneObject<WordGenerator>("WordGenerator")
      .RegisterSceneObject<MusicController>("GameMain")
      .RegisterSceneObject<AudioSwitches>("GameMain")
      .RegisterSceneObject<GestureController>("GameMain")
      .RegisterCachedSceneObject<AlbomController>("AlbomController")
      .RegisterSceneObject<UiController>("UiController")
      .RegisterSceneObject<IBannerGateHost>("UiController")
      .RegisterSceneObject<GameController>("GameController")
      .RegisterSceneObject<Gameinitializer>("GameController")
      .RegisterSceneObject<ObjectSpawner>("ObjectSpawner")
      .RegisterSceneObject<TargetPool>("TargetPool")
      .RegisterSceneObject<CameraController>("CameraController")
      .RegisterSceneObject<PlaceAreaController>("RightPlaceAreaController")
      .RegisterSceneObject<CutSceneController>("CutSceneController")
      .RegisterSceneObject<WordManipulator>("WordManipulator")
      .RegisterSceneObject<CreatureCreator>("CreatureCreator")
      .RegisterSceneObject<FadeCameraController>("FadeCameraController")
      .RegisterSingleton<LevelDifficultyHelper>()
      .RegisterSceneObject<TutorialController>("TutorialController")
      .RegisterSingleton<ObjecRestarter>();
  RegisterTouchInput<ObjectManipulator>(*_container);
}

// OnUpdate uses this reference without a check, so it has to be set before the first update.
void GameMain::OnStart() { _inputController = _container->Resolve<IInputController>(); }

void GameMain::OnSceneLoaded(const std::string&) { SceneDependentCache::Clear(); }

void DontDestroy::OnCreate() { KeepAcrossLoads(GetNode()); }

void BannerManager::OnStart() { KeepAcrossLoads(GetNode()); }

}  // namespace Vyx::Puzzle
