/*
 * Shows the content for the current language, hides the other, and makes the visible one scroll.
 * Any language but Russian gets _contentEn.
 */
#include "launcher/menu/tovalinka_menu_popup.h"

#include "engine/core/type.h"
#include "launcher/localization/localization.h"

namespace Tovalinka {

void TovalinkaMenuPopup::Describe(Type<TovalinkaMenuPopup>& type) {
  type.Field("_content", &TovalinkaMenuPopup::_content)
      .Field("_contentEn", &TovalinkaMenuPopup::_contentEn)
      .Field("_scrollRect", &TovalinkaMenuPopup::_scrollRect);
}

void TovalinkaMenuPopup::OnCreate() {
  // This override replaces the base's OnCreate, so the base's own setup runs only through this
  // call.
  SceneObject::OnCreate();
  const bool russian = Localization::language() == Localization::kRussian;
  _content->GetNode().SetActive(russian);
  _contentEn->GetNode().SetActive(!russian);
  _scrollRect->content = russian ? _content : _contentEn;
}

}  // namespace Tovalinka
