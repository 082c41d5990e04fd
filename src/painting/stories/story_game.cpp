/*
 * Carries a story through the life of its scene. Creation fills the pools, the start builds the
 * systems and then launches the story, and each update runs the systems while the story's task
 * waits and resumes. The end undoes this in reverse: the story stops first, then the systems and
 * the pools.
 */
#include "painting/stories/story_game.h"

#include "engine/core/type.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/brush_utility.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork {

void StoryGame::Describe(Type<StoryGame>& type) {
  type.Field("_configAsset", &StoryGame::_configAsset)
      .Field("_brushController", &StoryGame::_brushController)
      .Field("_paintingUiController", &StoryGame::_paintingUiController)
      .Field("_config", &StoryGame::_config)
      .Field("_background", &StoryGame::_background);
}

void StoryGame::OnCreate() {
  Pools& pools = Pools::sharedInstance();
  _paintingUiController->Init(pools.uI);
  pools.uI.Set<GyroscopeBackgroundComponent>(_background);
  pools.storage.Replace<ConfigComponent>(_configAsset);
  pools.uI.Set<AvailableBrushesComponent>(_brushController->Brushes)
      .Add<SystemsComponent>(BrushUtility::CreateSystems(pools));
  _config->Init(pools.painting);
}

std::shared_ptr<Systems> StoryGame::CreateSystems(Pools& pools) const {
  if (_config->EnvironmentController->MainCamera->orthographic) {
    PaintingUtility::CreateOrtographicOutlinePaintingSystems(pools);
  } else {
    PaintingUtility::CreatePerspectiveOutlinePaintingSystems(pools);
  }
  auto systems = std::make_shared<Systems>(_listName);
  // The game's constructor picks the order of the list: ParallaxLast by default, while
  // StarBearGame passes ParallaxFirst.
  _fillList(*systems, pools);
  return systems;
}

void StoryGame::OnStart() {
  _systems = CreateSystems(Pools::sharedInstance());
  _systems->Initialize();
  // The running task uses the story object through its member coroutines, so _story must live as
  // long as the subscription.
  _story = CreateStory(*_config);
  _storySubscription = Start(*this, _story->Play());
}

void StoryGame::OnUpdate() {
  StoryUtility::ExitGameScene(Pools::sharedInstance());  // first, so that the child can leave even if a system fails
  _systems->Execute();
}

void StoryGame::OnDestroy() {
  // Cancelled first, so that no step of the story resumes on pools that are being reset.
  _storySubscription.Cancel();
  if (!_systems) _systems = std::make_shared<Systems>(_listName);  // left before its first frame
  _systems->Cleanup();
  StoryUtility::ResetGame(Pools::sharedInstance(), GetNode(), *_systems);
}

}  // namespace Tintwork
