#include "launcher/menu/loading_loader.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/ui/ui_image.h"

namespace Tovalinka {

void LoadingLoader::Describe(Type<LoadingLoader>& type) {
  type.Field("_clockwise", &LoadingLoader::_clockwise)
      .Field("_delta", &LoadingLoader::_delta)
      .Field("_deltaTime", &LoadingLoader::_deltaTime);
}

Task<> LoadingLoader::Run() {
  const Ref image = Require<UiImage>();
  while (true) {
    co_await Seconds(_deltaTime);
    float& fill = image->fillAmount;
    if (fill == 0 || fill == 1) _clockwise = fill == 0;
    fill = Clamp01(fill + (_clockwise ? _delta : -_delta));
    // Five fifths do not add up to exactly one, and the turn would come a step late.
    if (std::abs(fill - std::round(fill)) < 1e-4f) fill = std::round(fill);
  }
}

}  // namespace Tovalinka
