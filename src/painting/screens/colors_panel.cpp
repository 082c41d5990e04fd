/*
 * Fills the palette with buttons and plays their entrance. CreateButtons runs on creation and has
 * to come before Init and Animation, since both walk the Buttons list that it completes. Init then
 * gives each button its number and the pool.
 */
#include "painting/screens/colors_panel.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace Tintwork {

void ColorsPanel::Describe(Type<ColorsPanel>& type) {
  type.Order(-1)  // the scene's root numbers the buttons when it is created
      .Field("Colors", &ColorsPanel::Colors)
      .Field("ButtonTemplate", &ColorsPanel::ButtonTemplate)
      .Field("Buttons", &ColorsPanel::Buttons)
      .Field("_showTime", &ColorsPanel::_showTime)
      .Field("_delayBetweenShow", &ColorsPanel::_delayBetweenShow)
      .Field("_delayBeforeShow", &ColorsPanel::_delayBeforeShow)
      .Method("Animation", &ColorsPanel::Animation);
}

void ColorsPanel::CreateButtons() {
  // The list grows but never shrinks. With 2 placed buttons and 3 colours, one empty slot is added
  // and filled below; with 5 and 3, the last two buttons stay and get no colour here.
  Buttons.resize(std::max(Buttons.size(), Colors.size()));
  for (size_t i = 0; i < Colors.size(); ++i) {
    if (!Buttons[i]) {
      Buttons[i] = Instantiate(*ButtonTemplate, &GetNode());
      Buttons[i]->GetNode().name = fmt::format("Color{}", i);
    }
    Buttons[i]->SetColor(Colors[i]);
  }
}

void ColorsPanel::Init(EntityPool& uiPool) {
  for (int index = 0; const auto& button : Buttons) {
    button->Index = index++;
    button->Init(uiPool);
  }
}

void ColorsPanel::Animation() {
  for (float delay = _delayBeforeShow; const auto& button : Buttons) {
    UiRect& preview = UiRect::Of(button->Preview());
    KillTweens(preview);
    preview.SetAnchorMax({1, 0});
    // Raising the upper anchor from 0 to 1 makes the preview grow from the bottom up. With the
    // default times the buttons start after 1, 1.05 and 1.1 seconds, and so on.
    TweenValue(
        preview, [&preview] { return preview.AnchorMax(); }, [&preview](Vec2 max) { preview.SetAnchorMax(max); },
        Vec2(1), _showTime)
        .Delay(delay);
    delay += _delayBetweenShow;
  }
}

}  // namespace Tintwork
