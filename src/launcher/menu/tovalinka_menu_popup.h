// The scrolling row of game icons: one panel for Russian, and one for every other language.
#pragma once

#include "engine/ui/scroll_view.h"
#include "foundation/scene_di/scene_object.h"
#include "launcher/names.h"

namespace Tovalinka {

class TovalinkaMenuPopup : public SceneObject {
 public:
  static void Describe(Type<TovalinkaMenuPopup>& type);

 protected:
  void OnCreate() override;

 private:
  Ref<UiRect> _content;
  Ref<UiRect> _contentEn;
  Ref<ScrollView> _scrollRect;
};

}  // namespace Tovalinka
