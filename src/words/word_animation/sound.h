// The game's sound effects, each named like its sound group, and how they and the spoken words are played.
#pragma once

#include <string>

#include "engine/audio/sound_group.h"
#include "engine/scene/component.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class MovableObject;

// clang-format off
enum class Sound {
  None = -1,
  CardAppear, ButtonPush, CardFly, WindowAppear, WindowDisappear, WindowRotate, ItemFromHat, ChestEffect, MinionSteps,
  WordFloor, WordRight, WordWrong, MinionHappy, MinionsCollide, MinionThrow, MinionThrowJump, MinionsRun, WordUp,
  WordFromWall, TapBall, TapHat, TapBicycleRun, TapBicycle, TapAcorn, TapTable, TapPicture, TapPoster, MinionAgry,
  HatEffect, WonParticles, GramophoneOn, GramophoneOff, CrowFly, SquirrelAction, BubbleAppear, LettersDropFromChest,
};
// clang-format on

EnumTable<Sound> DescribeEnum(Sound);

namespace SoundExtensions {

void Play(Sound sound, Ref<Node> at = nullptr);
void Stop(Sound sound, Ref<Node> at);
bool IsLoop(Sound sound);

// The mode holds for this play only.
void PlaySound(const MovableObject& part, VariationMode mode);
void StopSound(const MovableObject& part);
// The mode stays.
void PlaySound(Node& targetObject, const std::string& soundName, VariationMode mode);

}  // namespace SoundExtensions

class ButtonAudioController : public Component {
 protected:
  void OnStart() override;

 private:
  void OnClick() const { SoundExtensions::Play(Sound::ButtonPush, GetNode()); }
};

}  // namespace Vyx::Puzzle
