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
  // On a narrow screen the row opens at its first icon.
  void OnStart() override { _scrollRect->SetProgress({0, 0}); }

 private:
  Ref<UiRect> _content;
  Ref<UiRect> _contentEn;
  Ref<ScrollView> _scrollRect;
};

}  // namespace Tovalinka
