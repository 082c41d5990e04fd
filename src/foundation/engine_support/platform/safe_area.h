// Keeping an interface clear of a screen's notches, and its background over all of the screen.
#pragma once

#include <optional>

#include "engine/core/service.h"
#include "engine/ui/ui_rect.h"

namespace Vyx::SafeArea {

// A port whose screen has notches sets this, in pixels. Unset, the whole screen is safe.
struct ScreenSafeArea : engine::Service {
  std::optional<engine::Rect> area;
};

class SafeArea : public engine::Component {
 public:
  static void Describe(engine::Type<SafeArea>& type);

  const engine::Ref<engine::UiRect>& UiRoot() const { return _uiRoot; }
  // The one applied last.
  engine::Rect GetSafeArea() const { return _lastSafeArea; }

 protected:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;

 private:
  engine::Ref<engine::UiRect> _uiRoot;
  engine::Rect _lastSafeArea;
};

// Takes the place that its anchors would give it directly under the outermost canvas.
class FullScreenBackground : public engine::Component {
 protected:
  void OnEnable() override;

 private:
  // As they were at first: fitting the fitted offsets again would make it grow.
  std::optional<engine::Rect> _offsets;
};

}  // namespace Vyx::SafeArea
