// The palette.
#pragma once

#include "painting/screens/color_button.h"

namespace Tintwork {

class ColorsPanel : public Component {
 public:
  static void Describe(Type<ColorsPanel>& type);

  // Makes the buttons that the scene did not place, and colours them all.
  void CreateButtons();
  void Init(EntityPool& uiPool);
  // The colours well up, one after another.
  void Animation();

  std::vector<Color> Colors;
  Ref<ColorButton> ButtonTemplate;
  std::vector<Ref<ColorButton>> Buttons;

 protected:
  void OnCreate() override { CreateButtons(); }

 private:
  float _showTime = 0.1f;
  float _delayBetweenShow = 0.05f;
  float _delayBeforeShow = 1;
};

}  // namespace Tintwork
