// The composition roots, and two small components that keep their node for as long as the game runs.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/scene_di/container.h"
#include "maths/toolkit/input_controller.h"
#include "words/names.h"

namespace Vyx::Puzzle {

// The root of the video logo's scene, which comes before GameMain's.
class GameMainVideoScene : public Component {
 public:
  static void Describe(Type<GameMainVideoScene>& type);

 protected:
  void OnCreate() override;
  void OnSceneLoaded(const std::string& scene) override;
};

class GameMain : public Component {
 public:
  static void Describe(Type<GameMain>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { _inputController->Update(); }
  void OnSceneLoaded(const std::string& scene) override;

 private:
  std::shared_ptr<Container> _container;
  Ref<IInputController> _inputController;
};

class DontDestroy : public Component {
 protected:
  void OnCreate() override;
};

// The banners themselves are the launcher's; a state-machine action asks for them.
class BannerManager : public Component {
 public:
  void InitBanners() {}
  void ShowBanner() {}

 protected:
  void OnStart() override;
};

}  // namespace Vyx::Puzzle
