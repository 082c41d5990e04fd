#include "painting/screens/scene_buttons.h"

#include "engine/input/back_key.h"
#include "engine/scene/scenes.h"
#include "painting/model/constants.h"
#include "painting/model/pools.h"
#include "painting/screens/loader.h"

namespace Tintwork {

namespace {

bool IsLeaving() {
  const Ref<Loader> loader = Loader::Registered();
  return Pools::sharedInstance().storage.Has<TargetScene>() || (loader && loader->IsLoading());
}

void AskForMenu() {
  if (!IsLeaving()) Pools::sharedInstance().storage.Set<TargetScene>(SceneNameConstants::Menu);
}

}  // namespace

void GoToMainMenuButton::OnCreate() { Use<BackKey>().Listen(*this, BackRank::Game, AskForMenu); }

void GoToMainMenuButton::OnPointerClick(const PointerEvent&) { AskForMenu(); }

void Restart::OnPointerClick(const PointerEvent&) {
  if (!IsLeaving()) Loader::Registered()->LoadScene(Use<Scenes>().CurrentName());
}

void Save::OnPointerClick(const PointerEvent&) {
  if (IsLeaving()) return;
  for (const auto& outline :
       Pools::sharedInstance().painting.Group<StepCompleted, FilledOutlineComponent>().Members()) {
    outline->Set<SaveComponent>();
  }
}

}  // namespace Tintwork
