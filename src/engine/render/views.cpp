/*
 * Gathers the renderers a camera sees, or the overlays, from every active node, sorts them and
 * lets each add its geometry to a draw list. Collect walks the nodes and nests the members of a
 * sorting group in one entry; InOrder sorts each level and visits it depth first. Drawing and
 * InDrawingOrder share this path, so both get the same order.
 */
#include "engine/render/views.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// A renderer, or a sorting group with its members.
struct Entry {
  // Compared from left to right. At equal layer and order, a distance of 10 gives -10 and comes
  // before -3, so the nearer one is drawn over the farther.
  std::tuple<SortingLayer, int, float> place;
  Renderer* renderer = nullptr;
  std::vector<Entry> members;
  bool outsideGroups = false;
};

// A null camera stands for the overlays.
void Collect(const Node& node, const Camera* camera, std::vector<Entry>& entries) {
  if (!node.IsActive() || node.IsDestroyed()) return;
  const auto placeOf = [&](const Sorted& sorted) {
    return std::tuple(sorted.sortingLayer, sorted.sortingOrder, camera ? -camera->DistanceTo(node.Position()) : 0.f);
  };

  // Entries from here on come from this node and those below it: what a sorting group on this node
  // takes in.
  const size_t first = entries.size();
  const Sorted* group = nullptr;
  for (const auto& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      if (camera ? !renderer->IsOverlay() && renderer->IsSeenBy(*camera) : renderer->IsOverlay()) {
        entries.push_back({placeOf(*renderer), renderer, {}, renderer->outsideGroups});
      }
    } else if (const auto* found = dynamic_cast<const SortingGroup*>(component.get())) {
      group = found;
    }
  }
  for (const auto& child : node.OwnedChildren()) Collect(*child, camera, entries);

  if (!group || entries.size() == first) return;
  const auto begin = entries.begin() + static_cast<ptrdiff_t>(first);
  // Entries that stay outside groups move behind `end` and remain in the list, where a group
  // further up passes them over too.
  const auto end = std::stable_partition(begin, entries.end(), [](const Entry& entry) { return !entry.outsideGroups; });
  Entry whole{
      placeOf(*group), nullptr, {std::make_move_iterator(begin), std::make_move_iterator(end)}, group->outsideGroups};
  // Has to come before the push, which may move the list and leave `begin` and `end` dangling.
  entries.erase(begin, end);
  entries.push_back(std::move(whole));
}

template <class Visit>
void InOrder(std::vector<Entry>& entries, const Visit& visit) {
  // Stable, so entries of equal place keep the order Collect left them in.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.place < b.place; });
  for (Entry& entry : entries) {
    if (Renderer* renderer = entry.renderer) {
      visit(*renderer);
    } else {
      InOrder(entry.members, visit);
    }
  }
}

template <class Visit>
void VisitScenes(const Camera* camera, const Visit& visit) {
  std::vector<Entry> entries;
  for (const auto& root : Use<Scenes>().OwnedRoots()) Collect(*root, camera, entries);
  InOrder(entries, visit);
}

void DrawScenes(const Camera* camera, DrawList& list) {
  VisitScenes(camera, [&](Renderer& renderer) {
    list.SetTransform(renderer.GetNode().WorldMatrix());
    list.SetMaterial(renderer.material.get());
    Guarded(&renderer, [&] { renderer.Draw(list); });
  });
}

}  // namespace

DrawList ViewOf(const Camera& camera) {
  DrawList list(camera.WorldToClip(), camera.PixelArea());
  if (list.Viewport().IsEmpty()) return list;
  // Without a target the background is made opaque; with one it keeps its alpha.
  if (camera.clear == ClearMode::Color)
    list.background = camera.target ? camera.background : camera.background.WithAlpha(1);
  DrawScenes(&camera, list);
  return list;
}

std::vector<Ref<const Renderer>> InDrawingOrder(const Camera& camera) {
  std::vector<Ref<const Renderer>> order;
  VisitScenes(&camera, [&](const Renderer& renderer) { order.emplace_back(renderer); });
  return order;
}

DrawList ViewOfOverlays() {
  DrawList list = DrawList::InPixels(CurrentDevice().screenSize);
  DrawScenes(nullptr, list);
  return list;
}

}  // namespace engine
