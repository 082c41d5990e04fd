// A tester's button that steps through the shadow presets and names the current one. Shadows are drawings here, so
// the presets differ only in whether those show.
#pragma once

#include "engine/ui/text.h"
#include "painting/names.h"

namespace Tintwork {

class ShadowQualityButton : public Component {
 public:
  static void Describe(Type<ShadowQualityButton>& type);

  void OnClick();
  void SetQuality();

  int Quality = 1;
  Ref<engine::Text> Text;
  std::vector<Ref<Node>> Shadows;

 protected:
  void OnCreate() override;

 private:
  std::string_view _shadows = "Disable";
  std::string_view _resolution = "Low";
};

}  // namespace Tintwork
