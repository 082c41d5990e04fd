/*
 * Binds the group's settings to content; canvases act on alpha and touchable, controls on
 * interactable.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/type.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("touchable", &CanvasGroup::touchable)
      .Main("alpha");
}

}  // namespace engine
