/*
 * Registers the root of the painting interface in an entity pool and passes the same pool on to
 * the palette, the finish button and the brushes.
 */
#include "painting/screens/painting_ui_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"

namespace Tintwork {

void PaintingUIController::Describe(Type<PaintingUIController>& type) {
  type.Field("ColorsPanel", &PaintingUIController::ColorsPanel)
      .Field("FinishCurrentOutlineButton", &PaintingUIController::FinishCurrentOutlineButton)
      .Field("Brushes", &PaintingUIController::Brushes)
      .Field("Animator", &PaintingUIController::Animator);
}

void PaintingUIController::Init(EntityPool& uiPool) {
  uiPool.Set<PaintingUIControllerComponent>(this);
  ColorsPanel->Init(uiPool);
  // May be left unset; the palette and every brush are used without a check.
  if (FinishCurrentOutlineButton) FinishCurrentOutlineButton->Init(uiPool);
  for (const auto& brush : Brushes) brush->Init(uiPool);
}

}  // namespace Tintwork
