/*
 * A coroutine takes pictures from a rotating queue and fades the front one in steps, with the next
 * one already waiting on the layer behind. The queue belongs to the coroutine, while the sprites
 * are shared with the scene.
 */
#include "maths/world/lite_cycle_controller.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/render/sprite_renderer.h"

namespace Vyx::Arithmetic {

void SkySprite::SetLayer(std::string_view layer) const {
  Require<SpriteRenderer>().sortingLayer = SortingLayer::Named(layer);
}

// With the default step of 0.2 the alpha goes 0.8, 0.6, 0.4, 0.2 and about 0, so the fifth call
// returns true.
bool SkySprite::HideByAlpha(float step) const { return (Require<SpriteRenderer>().color.a -= step) < 0.1f; }

void SkySprite::ResetAlpha() const { Require<SpriteRenderer>().color.a = 1; }

Ref<SkySprite> SkyBuffer::GetNextSkySprite() {
  Ref<SkySprite> sprite = _queue.front();
  _queue.pop_front();
  // Runs after the pop, because it takes the new head of the queue as the picture behind.
  SetSpritesLayers(*sprite);
  _queue.push_back(sprite);
  return sprite;
}

void SkyBuffer::SetSpritesLayers(const SkySprite& sprite) const {
  sprite.SetLayer(kFrontLayer);
  _queue.front()->SetLayer(kBackLayer);
}

void LiteCycleController::Describe(Type<LiteCycleController>& type) {
  type.Field("_sprites", &LiteCycleController::_sprites)
      .Field("_alphaStep", &LiteCycleController::_alphaStep)
      .Field("_timeStep", &LiteCycleController::_timeStep);
}

void LiteCycleController::OnStart() {
  if (_sprites.size() > 1) Start(*this, SkyRoutine());  // a single picture has nothing to fade into
}

Task<> LiteCycleController::SkyRoutine() const {
  SkyBuffer buffer(_sprites);
  while (true) {
    const Ref<SkySprite> current = buffer.GetNextSkySprite();
    do {
      co_await Seconds(_timeStep);
    } while (!current->HideByAlpha(_alphaStep));
    current->SetLayer("Default");
    current->ResetAlpha();
  }
}

}  // namespace Vyx::Arithmetic
