// The components of the UI pool: the child's choices, the widgets, and events that live for a frame.
#pragma once

#include "engine/animation/state_info.h"
#include "engine/entities/systems.h"
#include "painting/model/brush_desc.h"
#include "painting/model/listeners.h"
#include "painting/model/shared_components.h"

namespace Tintwork {

class ChoseBrush;
class ColorButton;
class GyroscopeBackground;
class PaintingUIController;

// Unique. Either a brush or a stamp is chosen, never both.
struct CurrentBrushIndex {
  static constexpr std::string_view kComponentName = "Tintwork.View.CurrentBrushIndex";
  int Index = 0;
};
struct CurrentColorIndex {
  static constexpr std::string_view kComponentName = "Tintwork.View.CurrentColorIndex";
  int Index = 0;
};
struct CurrentStampIndex {
  static constexpr std::string_view kComponentName = "Tintwork.View.CurrentStampIndex";
  int Index = 0;
};
struct AvailableBrushesComponent {
  static constexpr std::string_view kComponentName = "Tintwork.View.AvailableBrushesComponent";
  std::vector<BrushDesc> Brushes;
};
struct AvailableStampsComponent {
  static constexpr std::string_view kComponentName = "Tintwork.View.AvailableStampsComponent";
  std::vector<StampDesc> Stamps;
};
struct GyroscopeBackgroundComponent {
  static constexpr std::string_view kComponentName = "GyroscopeBackgroundComponent";
  Ref<GyroscopeBackground> value;
};
struct PaintingUIControllerComponent {
  static constexpr std::string_view kComponentName = "PaintingUIControllerComponent";
  Ref<PaintingUIController> value;
};

// Beside the available brushes or stamps: the systems that work them.
struct SystemsComponent {
  std::shared_ptr<engine::Systems> Systems;
};

// Widgets.
struct BrushPanelComponent {
  Ref<ChoseBrush> ChoseBrushPanel;
};
struct BrushChangedListenerComponent {
  Ref<IBrushColorChangeListener> Listener;
};
struct ColorButtonComponent {
  Ref<Tintwork::ColorButton> ColorButton;
};
struct OutlineListener {
  Ref<IOutlineVisualisator> Listener;
};
struct StampPanelListenerComponent {
  Ref<IStampPanel> StampPanel;
};
struct SyncTransformComponent {
  Ref<Node> OtherTransform;
};

// Events.
struct AnimatorStateEnterComponent {
  AnimatorStateInfo StateInfo;
};
struct AnimatorStateExitComponent {
  AnimatorStateInfo StateInfo;
};
struct CollisionComponent {
  Ref<engine::Entity> Entity, EntityOther;
};
struct ChangeBrushOrder {
  int Brush = 0;
};
struct StageCompleteComponent {};

}  // namespace Tintwork
