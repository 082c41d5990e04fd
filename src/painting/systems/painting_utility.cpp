/*
 * Puts together the list of systems that runs a painting story, and starts it. The two public
 * builders differ only in the input handler that they pass to CreatePaintingSystems, which stores
 * the finished list in the painting pool, where ActivatePainting finds it. The list must therefore
 * be built before it is started. Copying slot materials between skeletons is a separate helper.
 */
#include "painting/systems/painting_utility.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "painting/story_engine/step_systems.h"
#include "painting/systems/blit_systems.h"
#include "painting/systems/brush_tool_systems.h"
#include "painting/systems/outline_listener_systems.h"
#include "painting/systems/outline_progress_systems.h"
#include "painting/systems/step_flow_systems.h"

namespace Tintwork::PaintingUtility {

namespace {

void CreatePaintingSystems(Pools& pools, std::shared_ptr<System> inputHandler) {
  auto systems = std::make_shared<Systems>("Painting");
  // These are the same brush controls that BrushToolSystemsActivationSystems switches on and off.
  // The order after them matters: OutlineChangeSystem makes the flags that
  // UpdateOutlineFillingSystem sets, completion is checked after that, and removed outlines are
  // reported before added ones, so that their dots can be taken up again.
  systems->Add(pools.uI.EntityWith<AvailableBrushesComponent>()->Get<SystemsComponent>().Systems)
      .Add<StartDrawingSystem>(pools)
      .Add<EraseBlitReactiveSystem>(pools)
      .Add(std::move(inputHandler))
      .Add<CopyOutlineStepEnterSystem>(pools)
      .Add<OutlineChangeSystem>(pools)
      .Add<UpdateOutlineFillingSystem>(pools)
      .Add<CheckOutlineCompletionSystem>(pools)
      .Add<NextStageCheckSystem>(pools)
      .Add<TimeOutBeforeTransitionToNextStateSystem>(pools)
      .Add<CheckStepCompletedSystem>(pools)
      .Add<DestroyBrushTool>(pools)
      .Add<ReactUiToCurrentOutlineRemovedSystem>(pools)
      .Add<ReactUiToCurrentOutlineAddedSystem>(pools)
      .Add<ShowCompletionSystem>(pools)
      .Add<UpdateOutlineListenersSystem>(pools)
      .Add<UpdateVisualisationOutlinePointSystem>(pools)
      .Add<SyncStepsToAnimatorSystem>(pools)
      .Add<FinishDrawingSystem>(pools)
      .Add<ClickOutlineCompletedButtonSystem>(pools);
  pools.painting.Set<PaintingSystemsComponent>(systems);
}

}  // namespace

void CreateOrtographicOutlinePaintingSystems(Pools& pools) {
  CreatePaintingSystems(pools, std::make_shared<OthographicStoryInputHandlerSystem>(pools));
}

void CreatePerspectiveOutlinePaintingSystems(Pools& pools) {
  CreatePaintingSystems(pools, std::make_shared<PerspectiveStoryInputHandlerSystem>(pools));
}

Systems& ActivatePainting() {
  Systems& systems = *Pools::sharedInstance().painting.Get<PaintingSystemsComponent>().Systems;
  systems.Initialize();
  systems.Activate();
  return systems;
}

void CopyCustomMaterials(const SkeletonRenderer& origin, std::span<const Ref<SkeletonRenderer>> targets) {
  for (const auto& target : targets) {
    // Slots of a target that the origin does not list keep the material they have.
    for (const auto& [slot, material] : origin.AllSlotMaterials()) {
      if (target->rig->FindSlot(slot)) {
        target->SetSlotMaterial(slot, material);
      } else {
        LogError("Slot name: {} is not in {}", slot, target->Label());
      }
    }
  }
}

}  // namespace Tintwork::PaintingUtility
