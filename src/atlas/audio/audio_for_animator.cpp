/*
 * Turns an animal's animation events into sounds: the name of the parent node picks a category
 * from a fixed table, and the event's own name picks the sound within it. Footsteps skip the table
 * and sound the same for every animal.
 */
#include "atlas/audio/audio_for_animator.h"

#include <algorithm>

#include "atlas/startup/ui.h"
#include "engine/core/type.h"

namespace Atlas {
namespace {

struct Category {
  std::string_view name;
  std::vector<std::string_view> animals;
};

// Names are compared exactly with the node's name; an animal that is not listed here has no voice.
const Category kCategories[] = {
    {"animal_high", {"Squirrel", "Hare", "RedFox", "Hedgehog", "Racoon", "Badger"}},
    {"animal_medium", {"Deer", "Moose", "Lynx", "Ram", "Wolverine", "Beaver", "Wolf"}},
    {"animal_low", {"WhiteBear", "BrownBear", "Tiger", "Leopard", "SnowBars"}},
    {"animal_water_high", {"KillerWhale", "Dolphin"}},
    {"animal_water_low", {"Walrus", "Spermwhale", "Whale"}},
};

}  // namespace

void AudioForAnimator::Describe(Type<AudioForAnimator>& type) {
  type.Method("Play", &AudioForAnimator::Play).Method("PlayFootsteps", &AudioForAnimator::PlayFootsteps);
}

void AudioForAnimator::Play(std::string_view name) {
  const Node* animal = GetNode().Parent();
  if (!animal) return;
  for (const Category& category : kCategories) {
    if (std::ranges::count(category.animals, animal->name) > 0) UI::TryPlayFX(category.name, name, true);
  }
}

void AudioForAnimator::PlayFootsteps() { UI::TryPlayFX("ui", "Footsteps"); }

}  // namespace Atlas
