// The root of a story's scene: fills the pools, runs the systems every frame, and plays the story.
#pragma once

#include "painting/model/config_asset.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/stories/root_lists.h"
#include "painting/stories/story.h"
#include "painting/systems/parallax.h"

namespace Tintwork {

class StoryGame : public Component {
 public:
  static void Describe(Type<StoryGame>& type);

  // With the input handler that suits the main camera, orthographic or perspective.
  std::shared_ptr<Systems> CreateSystems(Pools& pools) const;

 protected:
  explicit StoryGame(std::string listName, RootLists::Fill fillList = RootLists::ParallaxLast)
      : _listName(std::move(listName)), _fillList(fillList) {}

  virtual std::unique_ptr<Story> CreateStory(StoryConfig& config) const = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::string _listName;
  RootLists::Fill _fillList;
  Ref<ConfigAsset> _configAsset;
  Ref<AvailableBrushesController> _brushController;
  Ref<PaintingUIController> _paintingUiController;
  Ref<StoryConfig> _config;
  Ref<GyroscopeBackground> _background;
  std::shared_ptr<Systems> _systems;
  std::unique_ptr<Story> _story;
  ScopedTask _storySubscription;
};

// `class FooGame : public StoryGameOf<FooConfig, FooStory>` needs only a constructor that names its list.
template <class Config, class OwnStory>
class StoryGameOf : public StoryGame {
 protected:
  using StoryGame::StoryGame;

  std::unique_ptr<Story> CreateStory(StoryConfig& config) const final {
    return std::make_unique<OwnStory>(dynamic_cast<Config&>(config));
  }
};

}  // namespace Tintwork
