// The root of the painting interface: the palette, the brushes and the finish button.
#pragma once

#include "painting/screens/chose_brush.h"
#include "painting/screens/colors_panel.h"
#include "painting/screens/finish_current_outline_button.h"

namespace Tintwork {

class PaintingUIController : public Component {
 public:
  static void Describe(Type<PaintingUIController>& type);

  // Enters itself and its widgets into the pool. Once for each scene.
  void Init(EntityPool& uiPool);

  Ref<Tintwork::ColorsPanel> ColorsPanel;
  Ref<Tintwork::FinishCurrentOutlineButton> FinishCurrentOutlineButton;  // optional
  std::vector<Ref<ChoseBrush>> Brushes;
  Ref<engine::Animator> Animator;  // its bool "Paint" brings the panels out
};

}  // namespace Tintwork
