/*
 * Plays effects and spoken numbers through the Mixer, which finds a sound by the name of its
 * group. An enum value becomes a group name through the table below, while a number goes through
 * its text key to the localized text of that key. The functions that say numbers share VoiceOf, so
 * they agree on which numbers can be said and which group says them.
 */
#include "maths/audio/sound.h"

#include "engine/audio/mixer.h"
#include "launcher/localization/localization.h"
#include "maths/audio/music_controller.h"

namespace Vyx::Arithmetic {

// clang-format off
EnumTable<Sound> DescribeEnum(Sound) {
  // The names follow the order of the enum, starting at None, which is -1: ButtonPush is 0 and
  // WindowAppear 1. A name added here but not in the enum would shift the later names onto other
  // sounds.
  return NamesFrom(Sound::None, {
      "None", "ButtonPush", "WindowAppear", "WindowDisappear", "MainHeroRun", "ScalesCreak", "ScalesDone",
      "HelperAppear", "HelperCartAppear", "NumberPut", "NumberGet", "LevelCompleted", "NumberAppear", "NumberDisppear",
      "SmallAnimalDrop", "SmallAnimalJumpDown", "MiddleAnimalDrop", "MiddleAnimalJumpDown", "BigAnimalDrop",
      "BigAnimalJumpDown", "ElephantRun", "SealRun", "TurtleRun", "DogRun", "PinguinRun", "RabbitRun", "LionRun",
      "GiraffeRun", "ParrotRun",
      "OneRu", "TwoRu", "ThreeRu", "FourRu", "FiveRu", "SixRu", "SevenRu", "EightRu", "NineRu", "TenRu",
      "OneEn", "TwoEn", "ThreeEn", "FourEn", "FiveEn", "SixEn", "SevenEn", "EightEn", "NineEn", "TenEn",
      "PlusRu", "PlusEn", "RavnoRu", "RavnoEn", "WinRu", "WinEn", "LoseRu", "LoseEn",
      "HelperAppearVazoz", "NumberAppearVazoz", "NumberDisppearVazoz",
      "HelperCartAppearTcypa", "NumberCartAppearTcypa", "NumberCartDisppearTcypa",
      "HelperAppearFox", "NumberAppearFox", "NumberDisppearFox",
      "HelperCartAppearTuchka", "NumberCartAppearTuchka", "NumberCartDisppearTuchka",
      "Particles", "HelperLeaveVazoz", "HelperCartLeaveTcypa", "HelperLeaveFox", "HelperCartLeaveTuchka"});
}
// clang-format on

namespace SoundExtensions {
namespace {

// The group that says the number, set to play once.
std::optional<std::string> VoiceOf(int number) {
  // The number 3 gives the key Three, whose text is the name of the group; 0 or 11 has no entry
  // and gives no group.
  const auto key = MusicController::SounDictionary().find(number);
  if (key == MusicController::SounDictionary().end()) return std::nullopt;
  std::string group = Tovalinka::Localization::Get(key->second);
  SetLoopAtGroup(group, false, 0);
  return group;
}

}  // namespace

void Play(Sound sound, Ref<Node> at) {
  if (sound != Sound::None) Use<Mixer>().Play(EnumName(sound), {.at = at});
}

void Stop(Sound sound, Ref<Node> at) {
  if (sound != Sound::None) Use<Mixer>().StopAt(EnumName(sound), at.Get());
}

void PlayWithDelay(Sound sound, float delay) {
  if (sound != Sound::None) Use<Mixer>().Play(EnumName(sound), {.at = {}, .delay = delay});
}

bool IsLoop(Sound sound) {
  // For None, or a name without a group, the pointer is null and the answer is false.
  const SoundGroup* group = sound == Sound::None ? nullptr : Use<Mixer>().FindGroup(EnumName(sound));
  return group && (group->mode == VariationMode::LoopedChain || group->HasLoopingVariation());
}

void PlaySound(Node& target, const std::string& soundName) { Use<Mixer>().Play(soundName, {.at = target}); }

Task<> PlaySoundResult(std::string sound) { return PlayToEnd(std::move(sound)); }

void SetLoopAtGroup(const std::string& group, bool loop, float delay) {
  SoundGroup* found = Use<Mixer>().FindGroup(group);
  if (!found) return;
  found->mode = loop ? VariationMode::LoopedChain : VariationMode::Normal;
  // The delay is written only for a chain; VoiceOf passes 0 with the loop off and leaves the
  // group's delay as it was.
  if (loop) found->chainDelay = delay;
}

void MutePlaylists(bool mute) { Use<Mixer>().musicMuted = mute; }

void PlayNumberSound(int number) {
  if (const auto voice = VoiceOf(number)) Use<Mixer>().Play(*voice);
}

Task<> PlayNumberSoundResult(int number) {
  // A number without a voice ends the task at once, so a caller waiting on it is not held up.
  if (const auto voice = VoiceOf(number)) co_await PlayToEnd(*voice);
}

// Reads the counter at the moment of the call and does not advance it.
void PlayAnimalSound() { PlayNumberSound(MusicController::CurentStateCount); }

void PlayAnimalSoundOnScales() { PlayNumberSound(MusicController::CurentScaleStateCount); }

}  // namespace SoundExtensions

}  // namespace Vyx::Arithmetic
