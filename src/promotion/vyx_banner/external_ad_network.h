// Another company's ads, which take precedence over our own when a component of the scene offers them.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "promotion/names.h"

namespace VyxBanner {

class IExternalAdvertisingNetwork {
 public:
  virtual ~IExternalAdvertisingNetwork() = default;

  virtual void Init() = 0;
  virtual bool TryToShowAd() = 0;
  virtual bool CanShowAnything() = 0;

  Signal<> Shown;
  Signal<> Closed;
};

// Shows a grey box in place of an ad, for trying out the limits. It removes itself at creation.
class ExternalAdNetwokStub : public Component, public IExternalAdvertisingNetwork {
 public:
  void Init() override;
  bool TryToShowAd() override;
  bool CanShowAnything() override { return true; }

 protected:
  void OnCreate() override { Destroy(*this); }

 private:
  void Close();

  bool _bannerVisible = false;
  Ref<Node> _box;
};

}  // namespace VyxBanner
