// What a banner needs of the thing that shows it.
#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "promotion/names.h"

namespace engine {
class Texture;
}

namespace Promotion {

class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Show(std::shared_ptr<Texture> picture) = 0;
  virtual void Hide() = 0;

  Signal<> BannerClicked;
  Signal<> CloseClicked;
};

}  // namespace Promotion
