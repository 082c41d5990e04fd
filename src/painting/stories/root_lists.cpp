/*
 * Fills a story's Systems in one of two fixed sequences. The order of the Add calls is the order
 * of running, so moving a line changes what a system finds done before it. Both functions read the
 * painting pool's PaintingSystemsComponent while filling, so that component must be there first.
 */
#include "painting/stories/root_lists.h"

#include "painting/screens/music.h"
#include "painting/story_engine/step_systems.h"
#include "painting/systems/animator_events.h"
#include "painting/systems/frame_systems.h"
#include "painting/systems/parallax.h"
#include "painting/systems/selection_systems.h"

namespace Tintwork::RootLists {

// Ends with CleanUpRenderTexture, which ParallaxFirst does not add. Brush activation leads here
// but comes fourth there.
void ParallaxLast(Systems& systems, Pools& pools) {
  systems.Add<BrushToolSystemsActivationSystems>(pools)
      .Add<InitOutlineControllersSystem>(pools)
      .Add<AudioInitializeSystem>(pools)
      .Add<StartGameMusicSystem>(pools)
      .Add<TransformPositionFromEntityPositionSystem>(pools)
      .Add<OutlineChangeSetupMeshControllerSystem>(pools)
      .Add(pools.painting.Get<PaintingSystemsComponent>().Systems)
      .Add<DestroySystem>(pools.painting)
      .Add<ParallaxSystem>(pools)
      .Add<AnimatorExitReactiveSystem>(pools)
      .Add<DestroySystem>(pools.uI)
      .Add<TickSystem>(pools)
      .Add<CleanUpRenderTexture>(pools);
}

// ParallaxSystem comes just before the painting list; the painting pool's DestroySystem still
// follows that list directly.
void ParallaxFirst(Systems& systems, Pools& pools) {
  systems.Add<InitOutlineControllersSystem>(pools)
      .Add<AudioInitializeSystem>(pools)
      .Add<StartGameMusicSystem>(pools)
      .Add<BrushToolSystemsActivationSystems>(pools)
      .Add<TransformPositionFromEntityPositionSystem>(pools)
      .Add<OutlineChangeSetupMeshControllerSystem>(pools)
      .Add<ParallaxSystem>(pools)
      .Add(pools.painting.Get<PaintingSystemsComponent>().Systems)
      .Add<DestroySystem>(pools.painting)
      .Add<AnimatorExitReactiveSystem>(pools)
      .Add<DestroySystem>(pools.uI)
      .Add<TickSystem>(pools);
}

}  // namespace Tintwork::RootLists
