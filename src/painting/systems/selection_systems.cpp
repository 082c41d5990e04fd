/*
 * Makes the chosen brush, colour or stamp take effect. The choice lives in the UI pool as
 * CurrentBrushIndex, CurrentColorIndex and CurrentStampIndex, and the systems react when one of
 * them changes: some tell the widgets or rewrite the components of the painting pool's tools, and
 * two switch the brush and stamp controls. Those two keep the tools exclusive, as each removes the
 * other's index when its own is present.
 */
#include "painting/systems/selection_systems.h"

#include "engine/core/log.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/screens/sound_manager.h"
#include "painting/story_engine/color_analysis.h"

namespace Tintwork {
namespace {

Color CurrentColor(Pools& pools) {
  return pools.PaintingUi().ColorsPanel->Colors.at(pools.uI.Get<CurrentColorIndex>().Index);
}

Entities BrushTools(Pools& pools) {
  return pools.painting.Group<BrushToolComponent, TargetRenderTextureComponent>().Members();
}

template <class Available>
Systems& ControlsOf(EntityPool& ui) {
  return *ui.EntityWith<Available>()->template Get<SystemsComponent>().Systems;
}

}  // namespace

UpdateBrushColorSystem::UpdateBrushColorSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<CurrentColorIndex>())) {}

// Called by hand at the start, so that the listeners get the colour without waiting for a change.
// React ignores its argument, so an empty list will do.
void UpdateBrushColorSystem::Initialize() { React({}); }

void UpdateBrushColorSystem::React(const Entities&) {
  for (const auto& widget : _pools.uI.Group<BrushChangedListenerComponent>().Members()) {
    if (const auto& listener = widget->Get<BrushChangedListenerComponent>().Listener)
      listener->OnColorChanged(CurrentColor(_pools));
  }
}

ChangeBrushColorIndexSystem::ChangeBrushColorIndexSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<CurrentColorIndex>())) {}

void ChangeBrushColorIndexSystem::React(const Entities&) {
  for (const auto& tool : BrushTools(_pools)) tool->Replace<ColorComponent>(CurrentColor(_pools));
}

ChangeBrushIndexSystem::ChangeBrushIndexSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAdded(AllOf<CurrentBrushIndex>())) {}

void ChangeBrushIndexSystem::Initialize() { React({}); }

void ChangeBrushIndexSystem::React(const Entities&) {
  const int index = _pools.uI.Get<CurrentBrushIndex>().Index;
  const auto& brushes = _pools.uI.Get<AvailableBrushesComponent>().Brushes;
  // Checked before a tool is touched, so the tools keep their brush when the index is out of
  // range. With 3 brushes, 0 to 2 pass.
  if (index < 0 || index >= std::ssize(brushes)) return LogError("No brush with index: {}", index);
  const BrushDesc& brush = brushes[index];
  // The size goes back to the new brush's default, whatever it was before.
  for (const auto& tool : BrushTools(_pools)) {
    tool->Replace<ColorComponent>(CurrentColor(_pools))
        .Set<OverrideColorComponent>(brush.Override)
        .Replace<BrushComponent>(brush)
        .Replace<ToolSizeComponent>(brush.DefaultSize);
  }
}

BrushToolSystemsActivationSystems::BrushToolSystemsActivationSystems(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAddedOrRemoved(AllOf<CurrentBrushIndex>())) {}

void BrushToolSystemsActivationSystems::Initialize() { React({}); }

void BrushToolSystemsActivationSystems::React(const Entities&) {
  Systems& controls = ControlsOf<AvailableBrushesComponent>(_pools.uI);
  if (_pools.uI.Has<CurrentBrushIndex>()) {
    controls.Activate();
    controls.Initialize();
    if (_pools.uI.Has<CurrentStampIndex>()) {
      SoundManager::Play("instrumentPanelOpen");
      // The removal sets off StampToolSystemsActivationSystems, which then finds no stamp and
      // deactivates its controls. It leaves the brush index alone in that case, so the two do not
      // chase each other.
      _pools.uI.Remove<CurrentStampIndex>();
    }
  } else {
    controls.Deactivate();
  }
  // Reached with or without a brush, and from Initialize too. When a stamp replaces the brush, the
  // removal of the brush index leads here as well.
  SoundManager::Play("instrumentSwitch");
}

StampToolSystemsActivationSystems::StampToolSystemsActivationSystems(Pools& pools)
    : ReactivePoolsSystem(pools, pools.uI, OnAddedOrRemoved(AllOf<CurrentStampIndex>())) {}

void StampToolSystemsActivationSystems::Initialize() { React({}); }

void StampToolSystemsActivationSystems::React(const Entities&) {
  Systems& controls = ControlsOf<AvailableStampsComponent>(_pools.uI);
  if (!_pools.uI.Has<CurrentStampIndex>()) return controls.Deactivate();
  controls.Activate();
  if (_pools.uI.Has<CurrentBrushIndex>()) _pools.uI.Remove<CurrentBrushIndex>();
}

// ChangeBrushIndexSystem reads the brush index in its own Initialize without asking whether it is
// there, so the index has to be set before that.
void InitOutlineControllersSystem::Initialize() {
  _pools.uI.Replace<CurrentBrushIndex>(0);
  _pools.uI.Replace<CurrentColorIndex>(StoryUtility::RandomPossibleColor(_pools.uI));
}

}  // namespace Tintwork
