/*
 * Turns clicks and the back key into requests: a TargetScene in the storage pool asks for the
 * menu, and a SaveComponent marks an outline. Each action checks IsLeaving first. Restart calls
 * the loader directly.
 */
#include "painting/screens/scene_buttons.h"

#include "engine/input/back_key.h"
#include "engine/scene/scenes.h"
#include "painting/model/constants.h"
#include "painting/model/pools.h"
#include "painting/screens/loader.h"

namespace Tintwork {

namespace {

// Also during a story's last pages, which end in the menu by themselves.
bool IsLeaving() {
  const Ref<Loader> loader = Loader::Registered();
  Pools& pools = Pools::sharedInstance();
  return pools.storage.Has<TargetScene>() || (loader && loader->IsLoading()) || pools.painting.Has<FinaleComponent>();
}

void AskForMenu() {
  // The TargetScene set here makes IsLeaving true in turn, so a click right after the back key
  // asks for nothing more.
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
  // Only outlines that carry both components are marked; the others are passed over.
  for (const auto& outline :
       Pools::sharedInstance().painting.Group<StepCompleted, FilledOutlineComponent>().Members()) {
    outline->Set<SaveComponent>();
  }
}

}  // namespace Tintwork
