// The blocks that the stories are written with. A wait counts only what happens after it has begun.
#pragma once

#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "painting/model/pools.h"

namespace engine {
class SkeletonAnimation;
class SkeletonRenderer;
}  // namespace engine

namespace Tintwork {
class ComicsUi;
}

namespace Tintwork::StoryUtility {

// The state must carry EntityAnimatorStateBehaviour.
Task<> WaitAnimationEnter(Ref<Animator> targetAnimator, std::string targetStateName);
Task<> WaitAnimationExit(Ref<Animator> targetAnimator, std::string targetStateName);
// Of any animator, which it gives.
Task<Ref<Animator>> WaitAnimationExit(std::string targetStateName);
// Queues the animation on track 0, and lasts until it has played.
Task<> WaitSkeletonAnimationCompletion(Ref<SkeletonAnimation> skeletonAnimation, std::string animationName);

// Lets the child paint the character, and lasts until its last step is done.
Task<> WaitToPaint(Ref<Entity> targetCharacter);
// Lasts until the character is pressed.
Task<> WaitForClick(Ref<Entity> character);
// Never ends: gives the pointer's position in every frame in which it is down.
Task<> Touch(std::function<void(Vec3)> onTouch);

// The component on the entity's node; empty when there is no such node or component.
template <class T>
Ref<T> Get(const Entity& entity) {
  const Ref<Node> node =
      entity.Has<RectTransformComponent>() ? entity.Get<RectTransformComponent>().Transform : nullptr;
  return node ? node->Get<T>() : nullptr;
}

// The paint on a skeleton's slots: one texture for each atlas page, in the order in which they were first painted.
std::vector<std::shared_ptr<RenderTexture>> PaintTextures(const SkeletonRenderer& skeleton);
// Leaves the camera disabled.
std::shared_ptr<RenderTexture> MakeScreenShot(Camera& camera, int width, int height);

void LoadMenuWithComics(Loader& loader, ComicsUi& comicsUi, std::string photoName,
                        std::vector<std::shared_ptr<Texture>> stamps);
// Hands a TargetScene, if there is one, to the loader.
void ExitGameScene(Pools& pools);
// Leaves the Painting and UI pools empty for the next scene.
void ResetGame(Pools& pools, Node& sceneObject, Systems& systems);

}  // namespace Tintwork::StoryUtility
