// Gives an animal's animation events a voice that suits its size. It sits on a child of the animal's node.
#pragma once

#include "atlas/names.h"
#include "engine/scene/component.h"

namespace Atlas {

class AudioForAnimator : public Component {
 public:
  static void Describe(Type<AudioForAnimator>& type);

  // Silent when the animal's category has no such sound.
  void Play(std::string_view name);
  void PlayFootsteps();
};

}  // namespace Atlas
