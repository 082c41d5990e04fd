/*
 * Registers the interface's component types in a single call. A new one needs its header included
 * here and its name in the list; bases such as UiElement are left out.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layouts.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<UiRect, Canvas, CanvasGroup, Clip, UiImage, RawImage, Text, Button, Toggle, Slider, Scrollbar, ScrollView,
            HorizontalLayout, VerticalLayout, GridLayout, ContentFitter, AspectFitter, ShrinkFitter>();
}

}  // namespace engine
