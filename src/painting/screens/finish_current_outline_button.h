// The button that ends a step early. It shows once enough is painted.
#pragma once

#include "engine/ui/button.h"
#include "painting/model/pools.h"

namespace Tintwork {

class FinishCurrentOutlineButton : public Component, public IOutlineVisualisator {
 public:
  static void Describe(Type<FinishCurrentOutlineButton>& type);

  void Init(EntityPool& uiPool) { uiPool.CreateEntity().Add<OutlineListener>(this); }
  void OnClick() const { Pools::sharedInstance().uI.CreateEntity().Set<StepCompleted>(); }

  void ResetOutline() override { Show(false); }
  void ReadyForComplete(Entity&) override { Show(true); }

 protected:
  void OnStart() override;

 private:
  void Show(bool shown);

  Ref<Button> _targetButton;
  std::string _showButtonBoolName = "Show";
};

}  // namespace Tintwork
