// All of the painting game's state. Painting and UI are emptied when a story or free painting ends; Storage never is.
#pragma once

#include "engine/core/service.h"
#include "engine/entities/entity_pool.h"
#include "painting/model/painting_components.h"
#include "painting/model/storage_components.h"
#include "painting/model/ui_components.h"

namespace Tintwork {

class Pools : public Service {
 public:
  // Made, with its pools, at first use.
  static Pools& sharedInstance() { return Use<Pools>(); }

  static EntityPool CreatePaintingPool();
  static EntityPool CreateStoragePool();
  static EntityPool CreateUIPool();

  std::array<EntityPool*, 3> allPools() { return {&painting, &storage, &uI}; }

  // The current scene's settings.
  ConfigAsset& Config() { return *storage.Get<ConfigComponent>().ConfigAsset; }
  PaintingUIController& PaintingUi() { return *uI.Get<PaintingUIControllerComponent>().value; }

  void OnShutdown() override;

  EntityPool painting = CreatePaintingPool();
  EntityPool storage = CreateStoragePool();
  EntityPool uI = CreateUIPool();
};

}  // namespace Tintwork
