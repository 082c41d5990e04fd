// The settings that every story has. A story's own add its characters, and the states that it waits for.
#pragma once

#include "painting/screens/comics_sequencer.h"
#include "painting/screens/stamp_icon_maker.h"
#include "painting/screens/stats.h"
#include "painting/story_engine/environment_controller.h"
#include "painting/story_engine/generic_character.h"

namespace Tintwork {

class StoryConfig : public Component {
 public:
  static void Describe(Type<StoryConfig>& type);

  // Makes the entities of the paintable characters.
  void Init(EntityPool& paintingPool) const;

  StoryStatConfig StatConfig;
  Ref<Tintwork::EnvironmentController> EnvironmentController;
  Ref<Tintwork::ComicsUi> ComicsUi;
  std::vector<ComicsPage> ComicsPages;
  Ref<ComicPageView> FinalPage;
  std::string FinalPhotoSaveName;  // a menu button must name the same file
  Tintwork::UnlockStickerInfo UnlockStickerInfo;
  float DelayBeforeFinalPage = 3;
  std::string FlashState = "Flash";
  std::string ShowPageState = "ShowPage";
  std::string FinalStateName = "Final";

 protected:
  virtual std::vector<Ref<GenericCharacter>> Characters() const = 0;
};

}  // namespace Tintwork
