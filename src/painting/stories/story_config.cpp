/*
 * Binds the settings shared by all stories to names, and sets up the characters that a derived
 * config lists.
 */
#include "painting/stories/story_config.h"

#include "engine/core/type.h"

namespace Tintwork {

void StoryConfig::Describe(Type<StoryConfig>& type) {
  type.Field("StatConfig", &StoryConfig::StatConfig)
      .Field("EnvironmentController", &StoryConfig::EnvironmentController)
      .Field("ComicsUi", &StoryConfig::ComicsUi)
      .Field("ComicsPages", &StoryConfig::ComicsPages)
      .Field("FinalPage", &StoryConfig::FinalPage)
      .Field("FinalPhotoSaveName", &StoryConfig::FinalPhotoSaveName)
      .Field("UnlockStickerInfo", &StoryConfig::UnlockStickerInfo)
      .Field("DelayBeforeFinalPage", &StoryConfig::DelayBeforeFinalPage)
      .Field("FlashState", &StoryConfig::FlashState)
      .Field("ShowPageState", &StoryConfig::ShowPageState)
      .Field("FinalStateName", &StoryConfig::FinalStateName);
}

// The list comes from the derived class, so a character left out of Characters() gets no entity
// here. EnvironmentController must already be set, with its animator and main camera, because both
// are dereferenced for each character.
void StoryConfig::Init(EntityPool& paintingPool) const {
  for (const auto& character : Characters())
    character->Init(paintingPool, *EnvironmentController->Animator, *EnvironmentController->MainCamera);
}

}  // namespace Tintwork
