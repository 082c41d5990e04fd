/*
 * Lists the component types that each of the three pools is made for, and empties the pools at
 * shutdown. The member initialisers in pools.h call the three Create functions, so the lists are
 * settled before an entity can be made. Painting and UI start from one common set, while Storage
 * has a list of its own.
 */
#include "painting/model/pools.h"
#include "engine/ui/ui_rect.h"

namespace Tintwork {
namespace {

// Joins the seven components common to Painting and UI with the pool's own. A type that both pools
// need belongs here, so that the two lists cannot drift apart.
template <class... Own>
ComponentMask WithShared() {
  return MaskOf<AnimatorComponent, CameraComponent, DestroyComponent, ReadyForCompletedComponent,
                RectTransformComponent, StepCompleted, TargetTickComponent, Own...>();
}

}  // namespace

// An entity with no Transform gives null as well, so a caller needs one test for both cases. The
// body is here because the component's header only declares UiRect.
Ref<UiRect> RectTransformComponent::RectTransform() const { return Transform ? Transform->Get<UiRect>() : nullptr; }

// Follows painting_components.h: a struct added there has to be added here too.
EntityPool Pools::CreatePaintingPool() {
  return {"Painting",
          WithShared<ActiveComponent, BlitNowComponent, BrushComponent, BrushToolComponent, CanBeEdited, ColorComponent,
                     CopyStepComponent, DraggableComponent, EditComponent, EyeAnimationComponent,
                     FilledOutlineComponent, FinaleComponent, IndexComponent, MaskTextureComponent, NameComponent,
                     NewPosition2Component, NewPositionComponent, OutlineComponent, OverrideColorComponent,
                     PaintingSystemsComponent, PauseComponent, Position2Component, PositionChangeListenerComponent,
                     PositionComponent, RectComponent, RestoreFromFileComponent, SaveComponent, SavePathNameComponent,
                     SkeletonPaintingStepComponent, SkeletonTargetComponent, SpriteTouchInfoComponent, StampComponent,
                     StampInstanceComponent, StampToolComponent, StepCollectionComponent, StepComponent,
                     TargetRenderTextureComponent, TextureComponent, TextureSizeComponent, TickComponent,
                     ToolSizeComponent, TouchDownComponent, ViewportPositionComponent>()};
}

// Goes without the shared set, so DestroyComponent is not among its types: what it holds is
// replaced or removed directly, not marked for a later pass.
EntityPool Pools::CreateStoragePool() {
  return {"Storage",
          MaskOf<ConfigComponent, LoaderComponent, AudioMixerComponent, TargetScene, WindowControllerComponent>()};
}

EntityPool Pools::CreateUIPool() {
  return {"UI",
          WithShared<AnimatorStateEnterComponent, AnimatorStateExitComponent, AvailableBrushesComponent,
                     AvailableStampsComponent, BrushChangedListenerComponent, BrushPanelComponent, ChangeBrushOrder,
                     CollisionComponent, ColorButtonComponent, CurrentBrushIndex, CurrentColorIndex, CurrentStampIndex,
                     GyroscopeBackgroundComponent, OutlineListener, PaintingUIControllerComponent,
                     StageCompleteComponent, StampPanelListenerComponent, SyncTransformComponent, SystemsComponent>()};
}

// Components hold textures, which must go while the renderer is still there.
void Pools::OnShutdown() {
  // Storage is emptied here too, although it outlives every story, because its settings hold
  // materials.
  for (EntityPool* pool : allPools()) pool->Reset();
}

}  // namespace Tintwork
