// The components of the Painting pool: characters, their steps, the outlines being painted, brush tools and the touch.
#pragma once

#include "engine/entities/systems.h"
#include "painting/model/brush_desc.h"
#include "painting/model/listeners.h"
#include "painting/model/shared_components.h"

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

namespace Tintwork {

class BrushToolController;
class CopySkeletonPaintingStep;
class EyeAnimation;
class SkeletonPaintingStep;
class SkeletonTarget;
class Stamp;
class StampToolController;
class StepCollection;

// Unique. Each of these gives the full name that a misuse message calls it by.
struct TickComponent {
  static constexpr std::string_view kComponentName = "Tintwork.Components.TickComponent";
  int64_t currentTick = 0;
};
struct PauseComponent {};
struct PaintingSystemsComponent {
  static constexpr std::string_view kComponentName = "Tintwork.Levels.PaintingSystemsComponent";
  std::shared_ptr<engine::Systems> Systems;
};
struct SpriteTouchInfoComponent {
  static constexpr std::string_view kComponentName = "Tintwork.Components.SpriteTouchInfoComponent";
  Vec3 TouchPosition{0};
};

// On the touch entity, and on a pressed draggable character.
struct TouchDownComponent {};

// Characters. Edit marks the one being painted.
struct NameComponent {
  std::string Name;
};
struct StepCollectionComponent {
  Ref<StepCollection> Steps;
};
struct EyeAnimationComponent {
  Ref<EyeAnimation> value;
};
// Every painting of the story is done, and its last pages play on to the menu by themselves.
struct FinaleComponent {};
struct CanBeEdited {};
struct EditComponent {};
struct DraggableComponent {};

// Steps. Active marks the step, and the outlines, being painted.
struct ActiveComponent {};
struct StepComponent {};
struct SkeletonPaintingStepComponent {
  Ref<SkeletonPaintingStep> Controller;
};
struct CopyStepComponent {
  Ref<Tintwork::CopySkeletonPaintingStep> CopySkeletonPaintingStep;
};

// Outlines: one for each slot of the active step. Points are in the atlas page's texture coordinates.
struct SkeletonTargetComponent {
  std::shared_ptr<SkeletonTarget> Target;
};
struct OutlineComponent {
  std::vector<Vec2> Points;
};
struct FilledOutlineComponent {
  std::vector<bool> Points;
};
struct RectComponent {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// What is painted into: the canvas, or the paint layer of an atlas page.
struct TargetRenderTextureComponent {
  std::shared_ptr<engine::RenderTexture> RenderTexture;
};
// With a brush tool, what its camera draws into; with only a target, the atlas page; alone, a picture to go on with.
struct TextureComponent {
  std::shared_ptr<engine::Texture> Texture;
};
struct MaskTextureComponent {
  std::shared_ptr<engine::Texture> Texture;
};
struct TextureSizeComponent {
  Vec2 ToVector2() const { return {Width, Height}; }

  int Width = 0, Height = 0;
};

// Brush tools. Positions are in the brush camera's world.
struct BrushToolComponent {
  Ref<BrushToolController> Controller;
};
struct BrushComponent {
  BrushDesc Desc;
};
struct ColorComponent {
  engine::Color Color;
};
struct OverrideColorComponent {};
struct ToolSizeComponent {
  Vec2 Size{0};
};
struct NewPositionComponent {
  Vec2 Position{0};
};
struct PositionComponent {
  Vec2 Position{0};
};
struct ViewportPositionComponent {
  Vec2 Position{0};
};
struct PositionChangeListenerComponent {
  Ref<IPositionChangeListener> Listener;
};
struct BlitNowComponent {};

// Saving.
struct SaveComponent {};
struct RestoreFromFileComponent {};
struct SavePathNameComponent {
  std::string Filename;
};

// Stamps, and the second finger that turns them.
struct StampComponent {
  StampDesc Desc;
};
struct StampInstanceComponent {
  Ref<Tintwork::Stamp> Stamp;
};
struct StampToolComponent {
  Ref<StampToolController> Controller;
};
struct IndexComponent {
  int Index = 0;
};
struct NewPosition2Component {
  Vec2 Position{0};
};
struct Position2Component {
  Vec2 Position{0};
};

}  // namespace Tintwork
