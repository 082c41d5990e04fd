/*
 * Keeps the frame counter and does small jobs around it: removing marked entities, placing nodes
 * and dropping paint textures. TickSystem replaces one counter in the painting pool, and systems
 * that trigger on TickComponent run from that. Of the two systems that place nodes, one reacts to
 * PositionComponent, while the other copies positions on every pass.
 */
#include "painting/systems/frame_systems.h"

#include "engine/render/render_texture.h"

namespace Tintwork {

void TickSystem::Initialize() {
  _pools.painting.SetFlag<PauseComponent>(false);
  _pools.painting.Replace<TickComponent>(0);
}

void TickSystem::Execute() {
  // Replacing the component, rather than editing it in place, is what sets off the triggers on
  // TickComponent.
  _pools.painting.Replace<TickComponent>(_pools.painting.Get<TickComponent>().currentTick + 1);
}

DestroySystem::DestroySystem(EntityPool& pool)
    : ReactiveSystem(pool, OnAdded(AllOf<DestroyComponent>())), _pool(pool) {}

// Elsewhere an entity is only marked, as a press of the finish button is, and it goes when this
// system has its turn. Empty entries are passed over.
void DestroySystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    if (entity) _pool.DestroyEntity(*entity);
  }
}

TransformPositionFromEntityPositionSystem::TransformPositionFromEntityPositionSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<PositionComponent, RectTransformComponent>()),
                          AllOf<PositionComponent, RectTransformComponent>()) {}

void TransformPositionFromEntityPositionSystem::React(const Entities& entities) {
  for (const auto& entity : entities) {
    entity->Get<RectTransformComponent>().Transform->SetPosition(Vec3(entity->Get<PositionComponent>().Position, 0));
  }
}

void SyncTransformsSystem::Execute() {
  for (const auto& entity : _pools.uI.Group<SyncTransformComponent, RectTransformComponent>().Members()) {
    entity->Get<RectTransformComponent>().Transform->SetPosition(
        entity->Get<SyncTransformComponent>().OtherTransform->Position());
  }
}

// Textures are shared, so a picture that is carried into the menu lives on.
void CleanUpRenderTexture::Cleanup() {
  for (const auto& entity : _pools.painting.Group<TargetRenderTextureComponent>().Members()) {
    // The group guarantees the target, but TextureComponent may be missing.
    entity->Remove<TargetRenderTextureComponent>().RemoveIfPresent<TextureComponent>();
  }
}

}  // namespace Tintwork
