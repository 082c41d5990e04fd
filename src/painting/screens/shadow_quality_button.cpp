/*
 * Steps Quality from 0 to 8 and round to 0 again, one step for each click, and derives from it a
 * mode, a resolution name and whether the shadow nodes show.
 */
#include "painting/screens/shadow_quality_button.h"

#include "engine/core/type.h"
#include "engine/ui/button.h"

namespace Tintwork {

namespace {

constexpr std::array kResolutions{"Low", "Medium", "High", "VeryHigh"};
constexpr int kLastHardQuality = 4;
constexpr int kLastQuality = 8;

}  // namespace

void ShadowQualityButton::Describe(Type<ShadowQualityButton>& type) {
  type.Field("Quality", &ShadowQualityButton::Quality)
      .Field("Text", &ShadowQualityButton::Text)
      .Field("Shadows", &ShadowQualityButton::Shadows);
}

void ShadowQualityButton::OnCreate() {
  Require<Button>().clicked.Connect(*this, [this] { OnClick(); });
  SetQuality();
}

void ShadowQualityButton::OnClick() {
  Quality = Quality == kLastQuality ? 0 : Quality + 1;
  SetQuality();
}

void ShadowQualityButton::SetQuality() {
  // Leaves _resolution as it was: the step from 8 to 0 shows "Disable" above "VeryHigh".
  if (Quality == 0) _shadows = "Disable";
  if (Quality > 0 && Quality <= kLastQuality) {
    _shadows = Quality <= kLastHardQuality ? "HardOnly" : "All";
    // Both modes run through the same four names: Quality 6 is "All" with (6 - 1) % 4 = 1,
    // "Medium".
    _resolution = kResolutions[(Quality - 1) % kResolutions.size()];
  }
  for (const auto& shadow : Shadows) shadow->SetActive(_shadows != "Disable");
  Text->text = fmt::format("{}\n{}", _shadows, _resolution);
}

}  // namespace Tintwork
