// The game's sounds, each named like its sound group, and how they and the spoken numbers are played.
#pragma once

#include <string>

#include "engine/core/enum_table.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

// clang-format off
enum class Sound {
  None = -1,
  ButtonPush, WindowAppear, WindowDisappear, MainHeroRun, ScalesCreak, ScalesDone, HelperAppear, HelperCartAppear,
  NumberPut, NumberGet, LevelCompleted, NumberAppear, NumberDisppear,
  SmallAnimalDrop, SmallAnimalJumpDown, MiddleAnimalDrop, MiddleAnimalJumpDown, BigAnimalDrop, BigAnimalJumpDown,
  ElephantRun, SealRun, TurtleRun, DogRun, PinguinRun, RabbitRun, LionRun, GiraffeRun, ParrotRun,
  OneRu, TwoRu, ThreeRu, FourRu, FiveRu, SixRu, SevenRu, EightRu, NineRu, TenRu,
  OneEn, TwoEn, ThreeEn, FourEn, FiveEn, SixEn, SevenEn, EightEn, NineEn, TenEn,
  PlusRu, PlusEn, RavnoRu, RavnoEn, WinRu, WinEn, LoseRu, LoseEn,
  HelperAppearVazoz, NumberAppearVazoz, NumberDisppearVazoz,
  HelperCartAppearTcypa, NumberCartAppearTcypa, NumberCartDisppearTcypa,
  HelperAppearFox, NumberAppearFox, NumberDisppearFox,
  HelperCartAppearTuchka, NumberCartAppearTuchka, NumberCartDisppearTuchka,
  Particles, HelperLeaveVazoz, HelperCartLeaveTcypa, HelperLeaveFox, HelperCartLeaveTuchka,
};
// clang-format on

EnumTable<Sound> DescribeEnum(Sound);

namespace SoundExtensions {

void Play(Sound sound, Ref<Node> at = nullptr);
void Stop(Sound sound, Ref<Node> at);
void PlayWithDelay(Sound sound, float delay);
bool IsLoop(Sound sound);
void PlaySound(Node& target, const std::string& soundName);
// Ends with the sound, also when it is muted.
Task<> PlaySoundResult(std::string sound);
void SetLoopAtGroup(const std::string& group, bool loop, float delay);
void MutePlaylists(bool mute);

// These say a number in the present language, and nothing outside 1 to 10.
void PlayNumberSound(int number);
Task<> PlayNumberSoundResult(int number);
// The number that the next animal to be put on the pan will make.
void PlayAnimalSound();
// The number that counting the pan has reached.
void PlayAnimalSoundOnScales();

}  // namespace SoundExtensions

}  // namespace Vyx::Arithmetic
