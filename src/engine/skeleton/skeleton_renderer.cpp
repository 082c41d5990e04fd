/*
 * Builds skeletons from rigs, poses the enabled ones once per skeletons' phase and draws their
 * slots. A service keeps the roster and calls UpdatePose, which leads through FinishPose to the
 * world transforms that Draw and LocalBounds read. Draw itself poses nothing, so it shows the last
 * placement.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/core/clock.h"
#include "engine/core/roster.h"
#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

class SkeletonService : public Service {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Skeletons) return;
    members.ForEach([](SkeletonRenderer& member) {
      // A renderer without a skeleton is skipped, since posing it would make GetSkeleton throw if
      // it has no rig.
      if (member.IsValid()) member.UpdatePose(DeltaTime());
    });
  }

  Roster<SkeletonRenderer> members;
};

}  // namespace

void SkeletonRenderer::Describe(Type<SkeletonRenderer>& type) {
  type.Base<Renderer>()
      .Field("rig", &SkeletonRenderer::rig)
      .Field("skin", &SkeletonRenderer::_skin)
      .Field("color", &SkeletonRenderer::color)
      .Field("flipX", &SkeletonRenderer::flipX)
      .Field("flipY", &SkeletonRenderer::flipY)
      .Field("mipmaps", &SkeletonRenderer::_mipmaps)
      .Field("slotMaterials", &SkeletonRenderer::_slotMaterials)
      .Main("rig")
      .Check(&SkeletonRenderer::CheckNames);
}

// Names can be judged only against a rig, so without one they pass here.
void SkeletonRenderer::CheckNames(Reader&) {
  if (!rig) return;
  if (!_skin.empty() && !rig->FindSkin(_skin)) {
    throw ContentError(fmt::format(R"("{}" has no skin "{}")", rig->name, _skin));
  }
  for (const auto& [slot, slotMaterial] : _slotMaterials) {
    if (!rig->FindSlot(slot)) throw ContentError(fmt::format(R"("{}" has no slot "{}")", rig->name, slot));
  }
}

void SkeletonRenderer::Initialize(bool overwrite) {
  if (_skeleton && !overwrite) return;
  // Dropped before the rig is looked at, so overwriting after the rig was taken away leaves the
  // renderer invalid.
  _skeleton.reset();
  if (!rig) return;
  _skeleton.emplace(rig);
  if (!_skin.empty()) _skeleton->SetSkin(_skin);
  // Pages are shared by all users of the rig: one that wants mipmaps turns them on, and one that
  // does not cannot turn them off.
  for (const auto& page : rig->pages) page->mipmaps |= _mipmaps;
  // The new skeleton placed itself unflipped; this brings in the flips.
  PlaceBones();
}

Skeleton& SkeletonRenderer::GetSkeleton() {
  // Initialize is virtual, so a subclass sets up its own state here too.
  if (!_skeleton) Initialize(false);
  if (!_skeleton) throw std::logic_error(Label() + " has no rig");
  return *_skeleton;
}

void SkeletonRenderer::OnEnable() { Use<SkeletonService>().members.Add(*this); }

void SkeletonRenderer::OnDisable() {
  if (auto* service = Existing<SkeletonService>()) service->members.Remove(*this);
}

const ClipTiming* SkeletonRenderer::FindClip(std::string_view name) const {
  const RigAnimation* animation = rig ? rig->FindAnimation(name) : nullptr;
  return animation ? &animation->timing : nullptr;
}

void SkeletonRenderer::SetSlotMaterial(std::string_view slot, std::shared_ptr<Material> slotMaterial) {
  // Called only to throw for an unknown slot, before the list is touched.
  GetSkeleton().SlotIndex(slot);
  auto entry = std::ranges::find(_slotMaterials, slot, &SlotMaterials::value_type::first);
  // An existing entry keeps its place in the order. Null for a slot without an entry adds one that
  // is erased again two lines down.
  if (entry == _slotMaterials.end()) entry = _slotMaterials.emplace(entry, slot, nullptr);
  entry->second = std::move(slotMaterial);
  if (!entry->second) _slotMaterials.erase(entry);
}

std::shared_ptr<Material> SkeletonRenderer::SlotMaterial(std::string_view slot) const {
  const auto entry = std::ranges::find(_slotMaterials, slot, &SlotMaterials::value_type::first);
  return entry == _slotMaterials.end() ? nullptr : entry->second;
}

void SkeletonRenderer::PlaceBones() {
  Skeleton& skeleton = GetSkeleton();
  // Copied at each placement, so a change to the public flags shows from the next one.
  skeleton.flipX = flipX;
  skeleton.flipY = flipY;
  skeleton.UpdateWorld();
}

void SkeletonRenderer::FinishPose() {
  // Listeners here can still change the pose before anything is placed. Those of updateWorld
  // already have matrices to work from, as MoveBoneTo needs, and the second placement takes up
  // their changes; it is skipped when nobody listens.
  updateLocal.Raise(*this);
  PlaceBones();
  if (updateWorld.HasHandlers()) {
    updateWorld.Raise(*this);
    PlaceBones();
  }
  updateComplete.Raise(*this);
}

void SkeletonRenderer::Draw(DrawList& list) {
  if (!_skeleton || !list.IsInSight(LocalBounds())) return;
  const auto& slots = _skeleton->GetRig().slots;
  // The list is taken to start with the renderer's material, and is told only of changes: slots
  // wanting none, A, A, none of their own cause two switches.
  const Material* inUse = material.get();
  std::vector<Vertex> vertices;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const Attachment* attachment = _skeleton->AttachmentOf(slot);
    if (!attachment) continue;
    const auto own = SlotMaterial(slots[slot].name);
    if (const Material* wanted = own ? own.get() : material.get(); wanted != inUse) list.SetMaterial(inUse = wanted);

    vertices.resize(attachment->vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      // Everything lies at depth 0, so slots stack by the order in which they are added.
      vertices[i] = {Vec3(_skeleton->ToWorld(slot, attachment->vertices[i]), 0), attachment->uvs[i]};
    }
    // Alphas multiply: a colour at 0.5 on a bone at 0.5 is drawn at 0.25.
    list.AddTriangles(attachment->texture.get(), vertices, attachment->triangles,
                      color.WithAlpha(color.a * _skeleton->SlotAlpha(slot)));
  }
}

}  // namespace engine
