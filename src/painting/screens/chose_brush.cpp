/*
 * Keeps one brush button in step with the brush index in the UI pool. A click only writes the
 * index there, and the picture moves in answer to the pool's signals, so a choice made elsewhere
 * moves it too. Init has to run first: it makes the button's entity and connects those signals.
 */
#include "painting/screens/chose_brush.h"

#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "launcher/shell/stat_sender.h"
#include "painting/screens/stats.h"

namespace Tintwork {

void ChoseBrush::Describe(Type<ChoseBrush>& type) {
  type.Field("_currentIndex", &ChoseBrush::_currentIndex)
      .Field("_currentBrushSprite", &ChoseBrush::_currentBrushSprite)
      .Field("_picture", &ChoseBrush::_picture)
      .Field("_chosenOffset", &ChoseBrush::_chosenOffset);
}

void ChoseBrush::Init(EntityPool& ui) {
  _entity = ui.CreateEntity().Add<BrushPanelComponent>(this).Add<BrushChangedListenerComponent>(this);
  EntityGroup& choice = ui.Group<CurrentBrushIndex>();
  choice.removed.Connect(*this, [this](Entity&) { ShowChosen(false); });
  // With brush 2 chosen, the button whose _currentIndex is 2 slides out and the others go back to
  // 0.
  choice.added.Connect(*this,
                       [this](Entity& brush) { ShowChosen(brush.Get<CurrentBrushIndex>().Index == _currentIndex); });
}

void ChoseBrush::OnPointerClick(const PointerEvent&) {
  if (!_entity) return;
  EntityPool& ui = Pools::sharedInstance().uI;
  ui.Replace<CurrentBrushIndex>(_currentIndex);
  // The same number is cast to Tools, so the buttons must be numbered in that enum's order.
  Tovalinka::StatSender::SendEvent(PainStatsFactory::CreateToolEvent(static_cast<Tools>(_currentIndex)));
  if (ui.Has<CurrentStampIndex>()) ui.Remove<CurrentStampIndex>();
}

void ChoseBrush::OnColorChanged(Color color) {
  if (_currentBrushSprite) _currentBrushSprite->color = color;
}

void ChoseBrush::ShowChosen(bool chosen) {
  if (!_picture) return;
  // Ends a slide still under way, which would otherwise pull the picture towards its old place
  // while the new one runs.
  KillTweens(*_picture);
  TweenLocalMoveAxis(*_picture, 0, chosen ? _chosenOffset : 0, 0.25f).With(Ease::OutBack);
}

void ChoseBrush::OnDestroy() {
  // Only marks the entity, leaving its removal to the pool's DestroySystem; it is empty if Init
  // never ran.
  if (_entity) _entity->Set<DestroyComponent>();
}

void AvailableBrushesController::Describe(Type<AvailableBrushesController>& type) {
  type.Field("Brushes", &AvailableBrushesController::Brushes);
}

void AvailiableStampsController::Describe(Type<AvailiableStampsController>& type) {
  type.Field("Stamps", &AvailiableStampsController::Stamps);
}

}  // namespace Tintwork
