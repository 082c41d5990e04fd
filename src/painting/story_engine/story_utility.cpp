/*
 * Supplies the waits, captures and scene changes that stories are composed of. The animator waits
 * read event entities from the UI pool, while the painting and click waits set components on a
 * character and then follow changes in the painting pool. Each wait is a coroutine that ignores
 * unrelated events and carries on listening. Leaving a scene goes through the storage pool, which
 * ResetGame leaves alone while it empties the other two.
 */
#include "painting/story_engine/story_utility.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "painting/model/constants.h"
#include "painting/screens/comics_ui.h"
#include "painting/screens/loader.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork::StoryUtility {

namespace {

// Both arguments are taken by value because the coroutine outlives the plain functions that
// forward to it; references to their parameters would dangle as soon as those returned. An event
// counts only if both the animator and the state name match, so two animators that share a state
// name don't wake each other's waits.
template <class Event>
Task<> WaitForEvent(Ref<Animator> animator, std::string state) {
  EntityGroup& events = Pools::sharedInstance().uI.Group<AnimatorComponent, Event>();
  while (true) {
    const Entity& event = co_await events.added;
    if (event.Get<AnimatorComponent>().Animator == animator && event.Get<Event>().StateInfo.IsName(state)) co_return;
  }
}

// Also ends when its wait is cancelled.
class DraggableMeanwhile {
 public:
  // Holds the draggable flag for as long as the object lives. Copying is deleted because a copy's
  // destructor would clear the flag while the first object still needs it.
  explicit DraggableMeanwhile(Entity& character) : _character(character.Set<DraggableComponent>()) {}
  DraggableMeanwhile(const DraggableMeanwhile&) = delete;
  DraggableMeanwhile& operator=(const DraggableMeanwhile&) = delete;
  ~DraggableMeanwhile() {
    // The reference is tested first because the character may be gone by the time the wait ends.
    if (_character) _character->Set<DraggableComponent>(false);
  }

 private:
  Ref<Entity> _character;
};

}  // namespace

Task<> WaitAnimationEnter(Ref<Animator> targetAnimator, std::string targetStateName) {
  return WaitForEvent<AnimatorStateEnterComponent>(std::move(targetAnimator), std::move(targetStateName));
}

Task<> WaitAnimationExit(Ref<Animator> targetAnimator, std::string targetStateName) {
  return WaitForEvent<AnimatorStateExitComponent>(std::move(targetAnimator), std::move(targetStateName));
}

Task<Ref<Animator>> WaitAnimationExit(std::string targetStateName) {
  EntityGroup& exits = Pools::sharedInstance().uI.Group<AnimatorComponent, AnimatorStateExitComponent>();
  while (true) {
    const Entity& event = co_await exits.added;
    if (event.Get<AnimatorStateExitComponent>().StateInfo.IsName(targetStateName))
      co_return event.Get<AnimatorComponent>().Animator;
  }
}

Task<> WaitSkeletonAnimationCompletion(Ref<SkeletonAnimation> skeletonAnimation, std::string animationName) {
  // Queued rather than started at once, so whatever is already on the track goes first. Waiting on
  // this entry's own signal keeps the end of an earlier animation from finishing the wait.
  TrackEntry& queued = skeletonAnimation->Tracks().Queue(0, animationName, false);
  LogInfo("Subscribe for {}", animationName);
  const TrackEntry& played = co_await queued.completed;
  LogInfo("Completed: {} {}", played.Name(), animationName);
}

Task<> WaitToPaint(Ref<Entity> targetCharacter) {
  targetCharacter->Set<CanBeEdited>().Set<EditComponent>();
  PaintingUtility::ActivatePainting();  // which sets the animator's trigger "StartDrawing"
  // Any component's removal wakes this loop, so the kind is compared each time and only the loss
  // of EditComponent ends it. CanBeEdited stays set until then.
  while (co_await targetCharacter->componentRemoved != ComponentKind<EditComponent>()) {
  }
  targetCharacter->Set<CanBeEdited>(false);
}

Task<> WaitForClick(Ref<Entity> character) {
  EntityGroup& pressed = Pools::sharedInstance().painting.Group<TouchDownComponent, StepCollectionComponent>();
  const DraggableMeanwhile draggable(*character);
  // Compares entity addresses, so pressing another character just starts the next round. The group
  // also demands StepCollectionComponent, without which a press on this character would go
  // unnoticed.
  while (character != &co_await pressed.added) {
  }
}

Task<> Touch(std::function<void(Vec3)> onTouch) {
  while (true) {
    // Waiting comes first, so the callback never runs in the frame in which the task begins, and
    // the loop always yields between two calls.
    co_await NextFrame();
    if (Use<Input>().IsPointerDown()) onTouch(Vec3(Use<Input>().PointerPosition(), 0));
  }
}

std::vector<std::shared_ptr<RenderTexture>> PaintTextures(const SkeletonRenderer& skeleton) {
  std::vector<std::shared_ptr<RenderTexture>> paints;
  for (const auto& [slot, material] : skeleton.AllSlotMaterials()) {
    // The cast gives null for a slot whose material holds an ordinary texture, and such slots are
    // skipped. Slots on the same page share one texture: five painted slots over two pages give
    // two entries.
    const auto paint = std::dynamic_pointer_cast<RenderTexture>(material->GetTexture());
    if (paint && std::ranges::count(paints, paint) == 0) paints.push_back(paint);
  }
  return paints;
}

std::shared_ptr<RenderTexture> MakeScreenShot(Camera& camera, int width, int height) {
  camera.target = std::make_shared<RenderTexture>(IVec2(width, height));
  camera.Render();
  camera.SetEnabled(false);
  // Hands the picture to the caller and clears the camera's target in one step, so the camera
  // keeps no hold on it.
  return std::exchange(camera.target, nullptr);
}

void LoadMenuWithComics(Loader& loader, ComicsUi& comicsUi, std::string photoName,
                        std::vector<std::shared_ptr<Texture>> stamps) {
  comicsUi.GetNode().SetParent(nullptr);
  // The textures go in before PrepareLoadMenu, so that it already finds them.
  comicsUi.Textures = std::move(stamps);
  comicsUi.PrepareLoadMenu();
  loader.LoadMenuWithComics(comicsUi, Use<Scenes>().CurrentName(), std::move(photoName));
}

void ExitGameScene(Pools& pools) {
  if (!pools.storage.Has<TargetScene>()) return;
  // The name is copied because the next line removes the component that holds it. With TargetScene
  // gone, a second call returns early and the scene is not loaded twice.
  const std::string scene = pools.storage.Get<TargetScene>().TargetSceneName;
  pools.storage.Remove<TargetScene>();
  pools.storage.Get<LoaderComponent>().value->LoadScene(scene);
}

void ResetGame(Pools& pools, Node& sceneObject, Systems& systems) {
  sceneObject.SetActive(false);
  // The systems are deactivated before the pools are emptied, so that they don't take the mass
  // removal for changes to react to.
  systems.Deactivate();
  pools.uI.Reset();
  pools.painting.Reset();
}

}  // namespace Tintwork::StoryUtility
