/*
 * Offers one colour and shows whether it is the chosen one. A press writes this button's Index to
 * the UI pool, and the signal connected in Init then sets the mark on every button, so no button
 * needs to know the others.
 */
#include "painting/screens/color_button.h"

#include "engine/core/type.h"
#include "painting/screens/sound_manager.h"

namespace Tintwork {

void ColorButton::Describe(Type<ColorButton>& type) {
  type.Field("_color", &ColorButton::_color)
      .Field("_graphic", &ColorButton::_graphic)
      .Field("_previewColor", &ColorButton::_previewColor)
      .Field("_preview", &ColorButton::_preview)
      .Field("_chosenMark", &ColorButton::_chosenMark);
}

void ColorButton::Init(EntityPool& uiPool) {
  _entity = uiPool.CreateEntity().Add<ColorButtonComponent>(this);
  uiPool.Group<CurrentColorIndex>().added.Connect(*this, [this](Entity& choice) {
    if (_chosenMark) _chosenMark->SetActive(choice.Get<CurrentColorIndex>().Index == Index);
  });
}

void ColorButton::SetColor(Color color) {
  // Assigns from right to left, so the stored colour and the drawn one change together.
  _graphic->color = _color = color;
  if (_previewColor) _previewColor->color = color;
}

void ColorButton::UpdateColor() {
  // Does nothing before Init, when there is no entity yet.
  if (_entity) Pools::sharedInstance().uI.Replace<CurrentColorIndex>(Index);
}

void ColorButton::OnPointerDown(const PointerEvent&) {
  UpdateColor();
  SoundManager::Play("colorChose");
}

void ColorButton::OnDestroy() {
  if (_entity) _entity->Set<DestroyComponent>();
}

}  // namespace Tintwork
