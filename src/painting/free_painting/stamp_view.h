// A stamp's icon in the strip.
#pragma once

#include <optional>

#include "engine/ui/ui_image.h"
#include "painting/model/stamp_desc.h"

namespace Tintwork {

class StampView : public Component {
 public:
  static void Describe(Type<StampView>& type);

  // Loads the icon that the stamp's story saved. Gives false, after a line in the log, when it is missing or damaged.
  bool Init(const StampDesc& desc);
  void Selected(bool state);

  const StampDesc& Desc() const { return _desc; }
  const std::shared_ptr<Sprite>& Picture() const { return _preview->sprite; }

  int Index = 0;                      // the same as its stamp's
  std::optional<Vec2> StartPosition;  // in the row, when it was last picked; empty once it has given up its place

 private:
  Ref<UiImage> _preview;
  Ref<Node> _scaleRoot;
  StampDesc _desc;
};

}  // namespace Tintwork
