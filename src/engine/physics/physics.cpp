/*
 * Answers spatial questions by trying each collider in the service's roster in turn. Each search
 * hands Query a measure that gives a distance or nothing; Query filters by layer and sorts the
 * hits, and the searches for a single collider take the head of that list through First. Apart
 * from these, the physics phase builds the list of touching pairs afresh and compares it with the
 * one before, so a trigger hears of a contact when it begins and not again while it lasts.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"

namespace engine {
namespace {

// The colliders for which `measure` gives a distance, best first.
template <class Measure>
std::vector<Ref<Collider>> Query(LayerMask layers, Measure measure) {
  constexpr float kSteps = 1000;  // distances that differ only by rounding are equal
  std::vector<std::pair<std::tuple<int, float, float>, Collider*>> found;
  Use<Physics>().colliders.ForEach([&](Collider& collider) {
    if (!layers.Has(collider.GetNode().layer)) return;
    const std::optional<float> distance = measure(collider);
    if (!distance) return;
    const Rect bounds = collider.Bounds();
    // The tuple sorts ascending, so the priority is negated to put the highest first. Then come
    // the distance in whole thousandths and the area of the bounds: at 2.0001 and 2.0004 both
    // distances round to 2000, and the smaller collider wins.
    found.push_back({{-collider.priority, std::round(*distance * kSteps), bounds.width * bounds.height}, &collider});
  });
  // Only the key is compared, so full ties keep the roster's order.
  std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
  std::vector<Ref<Collider>> colliders;
  colliders.reserve(found.size());
  for (const auto& entry : found) colliders.emplace_back(entry.second);
  return colliders;
}

Ref<Collider> First(const std::vector<Ref<Collider>>& colliders) { return colliders.empty() ? nullptr : colliders[0]; }

float DepthOf(const Collider& collider) { return collider.GetNode().ToWorld(collider.center).z; }

bool MeetInDepth(const Collider& a, const Collider& b) {
  const auto first = a.HalfDepth();
  const auto second = b.HalfDepth();
  // A collider that gives no half depth meets others at any depth. Touching counts: centres at z 0
  // and 3 with half depths 1 and 2 meet, as 3 <= 3.
  return !first || !second || std::abs(DepthOf(a) - DepthOf(b)) <= *first + *second;
}

void TellEntry(Collider& own, Collider& other) {
  for (const auto& component : own.GetNode().GetAll<Component>()) {
    auto* handler = dynamic_cast<TriggerHandler*>(component.Get());
    // Asked again for each component, since an earlier handler may have destroyed the other
    // collider or disabled this component.
    if (!handler || !component->IsActiveAndEnabled() || other.IsDestroyed()) continue;
    Guarded(component.Get(), [&] { handler->OnTriggerEnter(other); });
  }
}

}  // namespace

void Physics::OnPhase(Phase phase) {
  if (phase != Phase::Physics) return;
  // The new list is in place before any handler runs. A pair that has parted just drops out of it,
  // so it is reported again when it next meets.
  const auto before = std::exchange(_contacts, FindContacts());
  for (const auto& [a, b] : _contacts) {
    if (std::ranges::count(before, Pair(a, b)) > 0) continue;
    TellEntry(*a, *b);
    TellEntry(*b, *a);
  }
}

std::vector<Physics::Pair> Physics::FindContacts() {
  std::vector<Collider*> all;
  colliders.ForEach([&](Collider& collider) { all.push_back(&collider); });
  // A pair needs at least one trigger, so without any the outlines need not be built.
  if (std::ranges::none_of(all, &Collider::trigger)) return {};

  std::vector<Outline> outlines;
  std::vector<Rect> bounds;
  outlines.reserve(all.size());
  bounds.reserve(all.size());
  // The outlines and bounds share their indices with `all`.
  for (const Collider* collider : all) bounds.push_back(outlines.emplace_back(collider->WorldOutline()).Bounds());
  std::vector<Pair> contacts;
  for (size_t a = 0; a < all.size(); ++a) {
    for (size_t b = a + 1; b < all.size(); ++b) {
      // The cheap tests come first and the outlines last. As b starts after a, each pair is tried
      // once.
      if (!(all[a]->trigger || all[b]->trigger) || !bounds[a].Overlaps(bounds[b])) continue;
      if (&all[a]->GetNode() == &all[b]->GetNode()) continue;
      if (MeetInDepth(*all[a], *all[b]) && outlines[a].Overlaps(outlines[b])) contacts.emplace_back(all[a], all[b]);
    }
  }
  return contacts;
}

Ref<Collider> ColliderAt(Vec2 point, LayerMask layers) {
  return First(Query(layers, [&](const Collider& collider) {
    // The depth serves as the distance, so of equal priorities the lowest z comes first.
    return collider.Contains(point) ? std::optional(DepthOf(collider)) : std::nullopt;
  }));
}

Ref<Collider> ColliderInCircle(Vec2 center, float radius, LayerMask layers) {
  return First(CollidersInCircle(center, radius, layers));
}

std::vector<Ref<Collider>> CollidersInCircle(Vec2 center, float radius, LayerMask layers) {
  return Query(layers, [&](const Collider& collider) -> std::optional<float> {
    const Outline outline = collider.WorldOutline();
    if (outline.DistanceTo(center) > radius) return std::nullopt;
    // The circle has to reach the outline, but the order goes by the centre of the bounds: a large
    // collider that covers the circle's centre can still come after a small one beside it.
    return glm::distance(center, outline.Bounds().Center());
  });
}

Ref<Collider> ColliderOnRay(Vec3 origin, Vec3 direction, LayerMask layers) {
  return First(CollidersOnRay(origin, direction, layers));
}

std::vector<Ref<Collider>> CollidersOnRay(Vec3 origin, Vec3 direction, LayerMask layers) {
  // With a direction of length one the distances come out in world units.
  return Query(layers, [&](const Collider& collider) { return collider.Intersect(origin, Normalized(direction)); });
}

std::vector<Ref<Collider>> CollidersOnScreenAt(Vec2 screenPoint, LayerMask layers) {
  return Query(layers, [&](const Collider& collider) -> std::optional<float> {
    const auto camera = CameraSeeing(collider.GetNode());
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenRay(screenPoint);
    return collider.Intersect(ray.origin, ray.direction);
  });
}

Ref<Camera> CameraSeeing(const Node& node) {
  const auto shows = [&](const Ref<Camera>& camera) {
    return camera && !camera->target && camera->cullingMask.Has(node.layer);
  };
  if (auto main = Camera::Main(); shows(main)) return main;
  const auto cameras = Camera::All();
  // Searched from the back, so the last camera in the list that shows the node wins.
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(), shows);
  return found == cameras.rend() ? nullptr : *found;
}

}  // namespace engine
