// Pairs each view with a new, injected mediator that hears the view's events. Include this header from sources only.
#pragma once

#include <typeindex>

#include "foundation/scene_di/container.h"
#include "foundation/scene_di/view_mediator_binding/event_binder.h"

namespace SceneDI::ViewMediatorBinding {

class IMediatorFactory;

class View : public Publisher {
 public:
  // The container that was made last.
  static inline Ref<IMediatorFactory> MediatorFactory;
};

class IMediator {
 public:
  virtual ~IMediator() = default;
  virtual void AfterViewBinded(View& view) = 0;
  virtual void BeforeViewDestroyed() = 0;
};

class MediatorBase : public Subscriber {
 protected:
  // Marks the member that receives the view. Only the first mark counts.
  template <class V>
  void ViewAttribute(Ref<V>& member) {
    if (!_setView) _setView = [&member](View& view) { member = dynamic_cast<V*>(&view); };
  }

 private:
  friend class ViewMediatorContainer;
  std::function<void(View&)> _setView;
};

class IMediatorFactory {
 public:
  virtual ~IMediatorFactory() = default;
  virtual Provided<MediatorBase> CreateAndBindMediator(View& view) = 0;
  virtual void UnbindMediator(MediatorBase* mediator, View* view) = 0;
};

// Its owner calls OnCreate and OnRemove.
template <class T>
class ViewOf : public View {
 public:
  virtual void OnCreate() { Mediator = MediatorFactory->CreateAndBindMediator(*this).template As<T>(); }
  virtual void OnRemove() {
    MediatorFactory->UnbindMediator(Mediator.Get(), this);
    Mediator = {};
  }

  Provided<T> Mediator;
};

class ViewMediatorContainer : public Container, public IMediatorFactory {
 public:
  ViewMediatorContainer() { View::MediatorFactory = *this; }

  template <std::derived_from<View> V, std::derived_from<MediatorBase> M>
  ViewMediatorContainer& RegisterMediator() {
    _mediators[typeid(V)] = &typeid(M);
    if (!IsRegistered<M>()) RegisterType<M>();
    return *this;
  }

  Provided<MediatorBase> CreateAndBindMediator(View& view) override;
  void UnbindMediator(MediatorBase* mediator, View* view) override;

 private:
  std::map<std::type_index, const std::type_info*> _mediators;
};

}  // namespace SceneDI::ViewMediatorBinding
