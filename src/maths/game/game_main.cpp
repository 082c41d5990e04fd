/*
 * Creates the container, registers the scene's objects under the names of their nodes, and takes
 * the input controller back out of it. OnCreate does all the registering so that OnStart can
 * resolve, and each update then steps the resolved controller. The strings must match the scene,
 * so renaming a node there means a change here.
 */
#include "maths/game/game_main.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_di/scene_dependent_cache.h"
#include "foundation/scene_di/scene_object_builder.h"
#include "maths/actors/magic.h"
#include "maths/actors/particle_controller.h"
#include "maths/actors/scale.h"
#include "maths/audio/music_controller.h"
#include "maths/game/game.h"
#include "maths/game/land_slots.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/level_builder.h"
#include "maths/game/level_player.h"
#include "maths/game/levels_pool.h"
#include "maths/game/right_scale_slot.h"
#include "maths/input/gesture_controller.h"
#include "maths/minigames/concrete_minigame_player.h"
#include "maths/toolkit/object_manipulator_factory.h"
#include "maths/tutorial/math_tutorial_controller.h"
#include "maths/ui/back_button_root.h"
#include "maths/ui/fader_controller.h"
#include "maths/ui/game_modes_popup.h"
#include "maths/ui/start_button.h"
#include "maths/ui/ui_controller.h"
#include "maths/world/moving_back_ground.h"
#include "maths/world/object_pool_manager.h"
#include "maths/world/object_spawner.h"

namespace Vyx::Arithmetic {
namespace {
// Far below the 100 with which Game asks to come late, so that the container is filled before
// other components need it.
constexpr int kBeforeAll = -1000;
}  // namespace

void GameMain::Describe(Type<GameMain>& type) { type.Order(kBeforeAll); }

void GameMain::OnCreate() {
  // The node outlives a change of scene, so this component is still there when OnSceneLoaded
  // comes.
  KeepAcrossLoads(GetNode());
  _container = SceneObjectBuilder::Create();
  // Some nodes are registered under two types. MusicController derives from AudioSwitches, and
  // having both for GameMain lets a class that needs only the switches ask for them without
  // knowing the music. The container also registers itself, so it can be resolved like the rest.
  _container->RegisterInstance<Container>(*_container)
      .RegisterSceneObject<UiController>("UiController")
      .RegisterSceneObject<IBannerGateHost>("UiController")
      .RegisterSceneObject<ObjectSpawner>("ObjectSpawner")
      .RegisterSceneObject<MusicController>("GameMain")
      .RegisterSceneObject<AudioSwitches>("GameMain")
      .RegisterSceneObject<MovingBackGround>("MovingBackGround")
      .RegisterSceneObject<LevelsPool>("LevelsPool")
      .RegisterSceneObject<LevelBuilder>("LevelBuilder")
      .RegisterSceneObject<LevelPlayer>("LevelPlayer")
      .RegisterSceneObject<LeftScaleSlot>("LeftScaleSlot")
      .RegisterSceneObject<RightScaleSlot>("RightScaleSlot")
      .RegisterSceneObject<RightLandSlot>("RightLandSlot")
      .RegisterSceneObject<Scale>("Scale")
      .RegisterSceneObject<Magic>("Magic_FX")
      .RegisterSceneObject<FaderController>("FaderRoot")
      .RegisterSingleton<ConcreteMinigamePlayer>()
      .RegisterSceneObject<Game>("Game")
      .RegisterSceneObject<ParticleController>("ParticleController")
      .RegisterSceneObject<MathTutorialController>("TutorialController")
      .RegisterSceneObject<ObjectPoolManager>("ObjectManager")
      .RegisterSceneObject<GestureController>("GameMain")
      .RegisterSceneObject<StartButton>("StartButton")
      .RegisterSceneObject<BackButtonRoot>("BackButtonRoot")
      .RegisterSceneObject<GameModesPopup>("LevelPanel")
      .RegisterSceneObject<TovalinkaButton>("Tovalinka");
  // IInputController is not among the types above, and OnStart resolves it, so this call has to
  // come first.
  RegisterTouchInput<ObjectManipulator>(*_container);
}

// Must be set before the first update, which uses it without a test for null.
void GameMain::OnStart() { _inputController = _container->Resolve<IInputController>(); }

void GameMain::OnSceneLoaded(const std::string&) { SceneDependentCache::Clear(); }

}  // namespace Vyx::Arithmetic
