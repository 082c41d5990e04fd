/*
 * Plays effects and spoken words through the mixer, which finds each by the name of its sound
 * group. Effects get that name from the enum table, parts from their own name. The variation mode
 * belongs to the group and not to a single play, so changing it affects later plays of the same
 * name too.
 */
#include "words/word_animation/sound.h"

#include "engine/audio/mixer.h"
#include "engine/ui/button.h"
#include "words/play_field/movable_object.h"

namespace Vyx::Puzzle {
namespace {

void SetMode(const std::string& name, VariationMode mode) {
  // A name without a group is passed over.
  if (SoundGroup* group = Use<Mixer>().FindGroup(name)) group->mode = mode;
}

}  // namespace

// clang-format off
EnumTable<Sound> DescribeEnum(Sound) {
  // Names are matched by position, counting up from None = -1, so "CardAppear" is 0. A sound added
  // to the enum needs its name at the same place here, or those after it play under wrong names.
  return NamesFrom(Sound::None, {
      "None", "CardAppear", "ButtonPush", "CardFly", "WindowAppear", "WindowDisappear", "WindowRotate", "ItemFromHat",
      "ChestEffect", "MinionSteps", "WordFloor", "WordRight", "WordWrong", "MinionHappy", "MinionsCollide",
      "MinionThrow", "MinionThrowJump", "MinionsRun", "WordUp", "WordFromWall", "TapBall", "TapHat", "TapBicycleRun",
      "TapBicycle", "TapAcorn", "TapTable", "TapPicture", "TapPoster", "MinionAgry", "HatEffect", "WonParticles",
      "GramophoneOn", "GramophoneOff", "CrowFly", "SquirrelAction", "BubbleAppear", "LettersDropFromChest"});
}
// clang-format on

namespace SoundExtensions {

void Play(Sound sound, Ref<Node> at) {
  if (sound != Sound::None) Use<Mixer>().Play(EnumName(sound), {.at = at});
}

void Stop(Sound sound, Ref<Node> at) {
  if (sound != Sound::None) Use<Mixer>().StopAt(EnumName(sound), at.Get());
}

bool IsLoop(Sound sound) {
  // Both None and a name without a group end as null, which counts as not looping.
  const SoundGroup* group = sound == Sound::None ? nullptr : Use<Mixer>().FindGroup(EnumName(sound));
  return group && (group->mode == VariationMode::LoopedChain || group->HasLoopingVariation());
}

void PlaySound(const MovableObject& part, VariationMode mode) {
  PlaySound(part.GetNode(), part.Name(), mode);
  // Sets Normal, not the mode from before: a group that was LoopedChain beforehand is Normal
  // afterwards.
  SetMode(part.Name(), VariationMode::Normal);
}

// Goes by name alone, without a node, unlike Stop above.
void StopSound(const MovableObject& part) { Use<Mixer>().Stop(part.Name()); }

void PlaySound(Node& targetObject, const std::string& soundName, VariationMode mode) {
  // The mode has to be in place before the play starts.
  SetMode(soundName, mode);
  Use<Mixer>().Play(soundName, {.at = targetObject});
}

}  // namespace SoundExtensions

void ButtonAudioController::OnStart() {
  Require<Button>().clicked.Connect(*this, [this] { OnClick(); });
}

}  // namespace Vyx::Puzzle
