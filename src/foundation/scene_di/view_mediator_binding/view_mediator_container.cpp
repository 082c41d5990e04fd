#include "foundation/scene_di/view_mediator_binding/view_mediator_container.h"

#include "foundation/scene_di/container_exception.h"

namespace SceneDI::ViewMediatorBinding {

Provided<MediatorBase> ViewMediatorContainer::CreateAndBindMediator(View& view) {
  const auto type = _mediators.find(typeid(view));
  if (type == _mediators.end()) throw ContainerException("Can't find mediator for view type " + ShortName(view));
  const auto mediator = Resolve(*type->second).As<MediatorBase>();
  if (mediator->_setView) mediator->_setView(view);
  EventBinder::BindEventHandlers(*mediator, view);
  if (const auto listener = mediator.As<IMediator>()) listener->AfterViewBinded(view);
  return mediator;
}

void ViewMediatorContainer::UnbindMediator(MediatorBase* mediator, View* view) {
  EventBinder::UnbindEventHandlers(mediator, view);
  if (auto* listener = dynamic_cast<IMediator*>(mediator)) listener->BeforeViewDestroyed();
}

}  // namespace SceneDI::ViewMediatorBinding
