/*
 * Lays out, draws and hit-tests the tree of nodes under a canvas. Layout starts at the root canvas
 * and passes through nested ones: the view is filled, sizes are measured from the leaves up, and
 * places are arranged from the top down. Drawing and hit-testing stop at a nested canvas, which
 * does its own branch, so each of them first asks the groups above for their effect.
 */
#include "engine/ui/canvas.h"

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

template <class T>
T* Running(const Node& node) {
  // A disabled component counts as none, so switching off a group or a clip lifts its effect.
  T* found = node.Get<T>().Get();
  return found && found->IsActiveAndEnabled() ? found : nullptr;
}

bool IsLive(const Node& node) { return node.IsActive() && !node.IsDestroyed(); }

// Whether the canvas above a node draws it, or leaves it to the node's own.
bool BelongsToOuterCanvas(const Node& node) { return IsLive(node) && !node.Get<Canvas>(); }

float GroupAlpha(const Node& node) {
  const auto* group = Running<CanvasGroup>(node);
  return group ? Clamp01(group->alpha) : 1;
}

bool LetsTouchesThrough(const Node& node) {
  const auto* group = Running<CanvasGroup>(node);
  // Drawing drops a branch at zero alpha, so touches pass through it too, whatever its touchable
  // flag says.
  return group && (!group->touchable || group->alpha <= 0);
}

void TellElements(const Node& node, void (UiElement::*step)()) {
  // Goes by index and reads the size anew each time, as a step may add components and an iterator
  // might not survive that.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    auto* element = dynamic_cast<UiElement*>(node.Components()[i].get());
    if (element && element->IsActiveAndEnabled()) (element->*step)();
  }
}

void Measure(const Node& node) {
  if (!IsLive(node)) return;
  // Children come first, so that a fitter here sees the sizes they have just taken.
  for (const auto& child : node.OwnedChildren()) Measure(*child);
  TellElements(node, &UiElement::Measure);
}

void Arrange(const Node& node) {
  if (!IsLive(node)) return;
  // The rectangle is settled before its elements arrange, and the children follow last, because
  // their places depend on the size decided here.
  if (const auto rect = node.Get<UiRect>()) rect->Settle();
  TellElements(node, &UiElement::Arrange);
  for (const auto& child : node.OwnedChildren()) Arrange(*child);
}

Mat4 ScalingAround(Vec3 center, float factor) {
  Mat4 scaling(factor);
  // Keeps the centre where it is: with factor 0.9 and centre 100, 100 becomes 90 + 10. Replacing
  // the whole column also restores the 1 in the corner, which Mat4(factor) had set to the factor.
  scaling[3] = Vec4(center * (1 - factor), 1);
  return scaling;
}

// `bounce` is what the pressed controls above do to the world.
void DrawBranch(const Node& node, DrawList& list, float alpha, Mat4 bounce) {
  alpha *= GroupAlpha(node);
  // Leaves before any clip is pushed, so that pushes and pops stay paired.
  if (alpha <= 0) return;
  const auto rect = node.Get<UiRect>();
  const bool clips = rect && Running<Clip>(node);
  if (rect) {
    const Rect area = rect->LocalRect();
    // Multiplied on the right, so a control's own squeeze applies first and those of the controls
    // above it follow. The node's matrix stays as it was, and only the drawing is squeezed.
    if (rect->bounce != 1) bounce *= ScalingAround(node.ToWorld({area.Center(), 0}), rect->bounce);
    list.SetTransform(bounce * node.WorldMatrix());
    if (clips) list.PushClip(area);
    for (const auto& graphic : node.GetAll<Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || graphic->color.a <= 0) continue;
      list.SetMaterial(graphic->material.get());
      graphic->Draw(list, area, graphic->color.WithAlpha(graphic->color.a * alpha));
    }
  }
  // Children are visited even when this node has no rectangle. They are drawn after its graphics,
  // and so over them, and within its clip.
  for (const auto& child : node.OwnedChildren()) {
    if (BelongsToOuterCanvas(*child)) DrawBranch(*child, list, alpha, bounce);
  }
  if (clips) list.PopClip();
}

void HitBranch(const Canvas& canvas, Node& node, Vec2 screenPoint, std::vector<Ref<Node>>& hits) {
  // Drops the children along with the node, so a group further down cannot take touches back.
  if (LetsTouchesThrough(node)) return;
  if (const auto rect = node.Get<UiRect>()) {
    const auto* graphic = Running<Graphic>(node);
    const bool takesTouches = (graphic && graphic->touchable) || HasPointerHandler(node);
    const bool clips = Running<Clip>(node);
    // The conversion is made only for nodes that need it. It leaves out the bounce, so a squeezed
    // control takes touches over its whole rectangle.
    const auto point = takesTouches || clips ? canvas.ScreenToLocal(screenPoint, node) : std::nullopt;
    const bool inside = point && rect->LocalRect().Contains(*point);
    // A miss on a clipping node rules out its children too, even those that reach beyond its
    // rectangle.
    if (clips && !inside) return;
    // Added before the children, which keeps the hits in drawing order.
    if (takesTouches && inside) hits.emplace_back(node);
  }
  for (const auto& child : node.OwnedChildren()) {
    if (BelongsToOuterCanvas(*child)) HitBranch(canvas, *child, screenPoint, hits);
  }
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Renderer>()
      .Field("mode", &Canvas::mode)
      .Field("camera", &Canvas::camera)
      .Field("distance", &Canvas::distance)
      .Field("referenceHeight", &Canvas::referenceHeight)
      .Main("mode")
      .Order(-1100)
      .Check(&Canvas::AddRect);
}

const Canvas& Canvas::Root() const {
  const auto outer = GetNode().Parent() ? GetNode().Parent()->GetInParents<Canvas>() : nullptr;
  // Climbs one canvas at a time, so the mode and camera that count are those of the outermost.
  return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::ViewCamera() const {
  // The null here means that world units are already pixels. In the other modes it means that no
  // camera was found, and callers that care ask IsOverlay() as well.
  if (IsOverlay()) return nullptr;
  if (Root().camera) return Root().camera;
  return Root().mode == CanvasMode::World ? CameraSeeing(GetNode()) : Camera::Main();
}

// Cameras that draw into textures may photograph it; the screen's other cameras would only show it twice.
bool Canvas::IsSeenBy(const Camera& viewer) const {
  if (Root().mode == CanvasMode::Camera && !viewer.target) return ViewCamera() == &viewer;
  return Renderer::IsSeenBy(viewer);
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const auto viewer = ViewCamera();
  return viewer ? viewer->WorldToScreen(point) : point;
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 screenPoint, const Node& node) const {
  const auto viewer = ViewCamera();
  // A scale of zero flattens the node, and there is no way back from the world to its space.
  if ((!viewer && !IsOverlay()) || node.Scale().x == 0 || node.Scale().y == 0) return std::nullopt;
  const Ray ray = viewer ? viewer->ScreenRay(screenPoint) : Ray{{screenPoint, 0}};
  const Vec3 normal = node.Rotation() * Vec3(0, 0, 1);
  const float approach = glm::dot(ray.direction, normal);
  // The ray runs along the plane and never meets it at one point; dividing would give a huge or
  // infinite distance.
  if (std::abs(approach) < 1e-5f) return std::nullopt;
  // The distance along the ray is the gap to the plane, measured along its normal, over the speed
  // of approach: a plane 10 ahead, met head on, gives 10 / 1.
  return node.ToLocal(ray.At(glm::dot(node.Position() - ray.origin, normal) / approach));
}

void Canvas::LayOut() {
  // The root's pass covers nested canvases, so their own calls do nothing.
  if (&Root() != this) return;
  FillView();
  Measure(GetNode());
  Arrange(GetNode());
}

void Canvas::FillView() {
  const auto viewer = ViewCamera();
  // OnEnable comes here for nested canvases too, and they must keep the size that their parent's
  // layout gives them.
  if (&Root() != this || mode == CanvasMode::World) return;
  const Vec2 pixels = viewer ? Vec2(viewer->PixelArea().Size()) : ScreenSize();
  // The height is fixed and the width follows the screen's shape: 1920 by 1080 pixels with a
  // reference height of 720 gives 1280 by 720 units.
  const Vec2 size = referenceHeight > 0 ? Vec2(pixels.x * referenceHeight / pixels.y, referenceHeight) : pixels;
  const Vec3 center = viewer ? viewer->ViewportToWorld({0.5f, 0.5f, distance}) : Vec3(pixels / 2.f, 0);
  // Twice the way from the centre of the view to its top edge, at the canvas's distance, is the
  // height of the view there.
  const float height = viewer ? 2 * glm::distance(center, viewer->ViewportToWorld({0.5f, 1, distance})) : pixels.y;

  Node& node = GetNode();
  UiRect::Of(node).SetSize(size);
  // Fits the units into the view, 1080 / 720 = 1.5 for that overlay, and divides by the parent's
  // scale so that it does not count as well.
  node.SetLocalScale(height / size.y / (node.Parent() ? node.Parent()->Scale() : Vec3(1)));
  node.SetRotation(viewer ? viewer->GetNode().Rotation() : kNoRotation);
  node.SetPosition(center);
}

void Canvas::CollectHits(Vec2 screenPoint, std::vector<Ref<Node>>& hits) const {
  // HitBranch asks the groups from this node down; those above are asked here, as a nested canvas
  // is not reached through its outer one.
  for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
    if (LetsTouchesThrough(*above)) return;
  }
  HitBranch(*this, GetNode(), screenPoint, hits);
}

void Canvas::Draw(DrawList& list) {
  float alpha = 1;
  for (const Node* above = GetNode().Parent(); above; above = above->Parent()) alpha *= GroupAlpha(*above);
  DrawBranch(GetNode(), list, alpha, Mat4(1));
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Use<Pointers>();
  Use<Canvases>().enabled.Add(*this);
  // Gives a root canvas its size at once, without waiting for the next layout phase.
  FillView();
}

void Canvas::OnDisable() {
  Use<Canvases>().enabled.Remove(*this);
  Renderer::OnDisable();
}

}  // namespace engine
