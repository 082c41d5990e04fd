// The frame of a story. A story gives its steps and its sounds; the frame runs them side by side with the statistics,
// and has the steps that all stories share. States and triggers are those of the environment's animator.
#pragma once

#include "painting/stories/story_config.h"

namespace Tintwork {

class Story {
 public:
  virtual ~Story() = default;

  Task<> Play();

 protected:
  // Played once, at the first entry into the state.
  struct StateSound {
    std::string state;
    std::string sound;
    float delay = 0;
  };

  Story(const StoryConfig& config, StatLevels level, std::string charId)
      : _frame(config), _level(level), _charId(std::move(charId)) {}

  virtual Task<> Steps() = 0;
  // The frame adds those of the final photo.
  virtual std::vector<StateSound> SoundsOnStates() const = 0;

  Animator& Environment() const { return *_frame.EnvironmentController->Animator; }
  Task<> AnimateEnter(std::string stateName) const;
  Task<> AnimateExit(std::string stateName) const;
  // Sets the trigger "StageCompleted".
  void CompleteStage() const;

  Task<> Paint(const GenericCharacter& character) const;
  // The paint of one of its atlas pages, for the menu and the stamps to dress the character in.
  void SavePicture(const SkeletonRenderer& skeleton, const std::string& file, size_t page = 0) const;

  // The last three steps of every story. The characters' copies must have their paint before the second.
  Task<> DelayBeforeFinal() const;
  Task<> PlayFinalPageShow() const;
  Task<> End() const;
  // PlayFinalPageShow, for an animator that turns the page without the trigger "Next".
  Task<> ShowFinalPage() const;

 private:
  Task<> PlaySoundOnEnter(StateSound cue) const;
  Task<> SendStatOnExit(std::string stateName, std::string partId) const;
  Task<> TakeFinalPhoto() const;

  const StoryConfig& _frame;
  StatLevels _level;
  std::string _charId;
};

}  // namespace Tintwork
