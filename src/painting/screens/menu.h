// The root of the scene "Menu", where the painting game starts.
#pragma once

#include "engine/entities/systems.h"
#include "painting/model/config_asset.h"
#include "painting/model/pools.h"
#include "painting/screens/window.h"

namespace Tintwork {

class Menu : public Component {
 public:
  static void Describe(Type<Menu>& type);
  static std::shared_ptr<Systems> CreateSystems(Pools& pools);

  // Only the first click on either counts.
  void OnLevelClick(int level);
  void OnFreePaintingClick();

  Ref<Tintwork::ConfigAsset> ConfigAsset;

 protected:
  void OnStart() override;

 private:
  bool BeginLoading();

  Ref<SystemMessageWindow> _systemMessageWindow;
  bool _loading = false;
};

// Takes over from the launcher: its overlay goes, and the pools are made.
class InitPools : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace Tintwork
