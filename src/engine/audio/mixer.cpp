/*
 * Advances every voice once a frame by the clock and not by the device, so sounds end on schedule
 * without a speaker too. Play turns a group's name into a voice and Start lists it; OnPhase then
 * takes it through its delay, its beginning and its passes or links to its end. A voice's bus
 * decides which mute switch and volume apply to it, and which of the stop calls reach it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/playlist_controller.h"
#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/storage/settings_store.h"

namespace engine {
namespace {

constexpr std::string_view kMusicMutedKey = "Audio.MusicMuted";
constexpr std::string_view kSoundMutedKey = "Audio.SoundMuted";
constexpr std::string_view kMusicVolumeKey = "Audio.MusicVolume";

// Keeps a switch that was never stored apart from one stored as 0.
std::optional<bool> StoredFlag(std::string_view key) {
  return Settings().Has(key) ? std::optional(Settings().GetInt(key) != 0) : std::nullopt;
}

}  // namespace

Mixer::Mixer() : _speaker(CurrentDevice().hasSound ? Speaker::Open() : nullptr) {
  ApplyStoredSettings();
  // Packages use the same names for sounds of their own.
  Use<Assets>().mounted.Connect(*this, [this](Package&) {
    _groups.clear();
    _unplayable.clear();
  });
  Use<Assets>().unmounting.Connect(*this, [this](const Package&) {
    // This stops the groups of all packages, not just of the one that goes.
    StopGroups();
    _groups.clear();
    _unplayable.clear();
  });
}

Mixer::~Mixer() = default;

std::shared_ptr<Voice> Mixer::Play(std::string_view name, const PlayOptions& options) {
  auto voice = std::make_shared<Voice>();
  voice->name = name;
  voice->bus = Bus::Groups;
  if (SoundGroup* group = FindGroup(name)) {
    voice->clip = group->PickVariation();
    voice->volume = options.volume * group->volume;
    voice->delay = options.delay;
    if (group->mode == VariationMode::LoopedChain) {
      // The link shares ownership of the group, so a chain can go on picking after _groups is
      // cleared.
      voice->nextLink = [group = _groups.at(voice->name)] { return group->PickVariation(); };
      voice->linkDelay = group->chainDelay;
    } else {
      voice->loops = voice->clip->Loops();
    }
  } else if (!_groups.contains(name)) {  // a damaged one is logged already
    LogWarning("There is no sound \"{}\"", name);
  }
  // An unknown name leaves the voice without a clip. It is listed all the same, and the next
  // Advance stops it, so whoever waits for it is released.
  return Start(std::move(voice), options.at);
}

void Mixer::Stop(std::string_view group) {
  for (const Playing& playing : _playing) {
    if (playing.IsOf(group)) playing.voice->Stop();
  }
}

void Mixer::StopAt(std::string_view group, const Node* at) {
  for (const Playing& playing : _playing) {
    if (playing.IsOf(group) && playing.at == at) playing.voice->Stop();
  }
}

void Mixer::StopGroups() {
  for (const Playing& playing : _playing) {
    if (playing.voice->bus == Bus::Groups) playing.voice->Stop();
  }
}

void Mixer::StopEverything() {
  for (const Playing& playing : _playing) {
    if (playing.voice->bus != Bus::Direct) playing.voice->Stop();
  }
}

bool Mixer::IsPlaying(std::string_view group) const {
  return std::ranges::any_of(_playing, [&](const Playing& one) { return one.IsOf(group) && one.voice->IsPlaying(); });
}

SoundGroup* Mixer::FindGroup(std::string_view name) {
  // A null entry marks a damaged group, which is neither loaded nor logged again until the
  // packages change. A name without any group is not remembered and is looked up each time.
  if (const auto found = _groups.find(name); found != _groups.end()) return found->second.get();
  try {
    if (auto group = TryLoad<SoundGroup>(name)) return _groups.emplace(name, std::move(group)).first->second.get();
  } catch (const ContentError& error) {
    Log(LogLevel::Error, error.what());
    _groups.emplace(name, nullptr);
  }
  return nullptr;
}

std::optional<bool> Mixer::StoredMusicMuted() const { return StoredFlag(kMusicMutedKey); }

std::optional<bool> Mixer::StoredSoundMuted() const { return StoredFlag(kSoundMutedKey); }

void Mixer::StoreMusicMuted(bool muted) {
  musicMuted = muted;
  Settings().SetInt(kMusicMutedKey, muted);
}

void Mixer::StoreSoundMuted(bool muted) {
  soundMuted = muted;
  Settings().SetInt(kSoundMutedKey, muted);
}

void Mixer::StoreMusicVolume(float volume) {
  _musicVolume = std::clamp(volume, 0.f, 1.f);
  Settings().SetFloat(kMusicVolumeKey, _musicVolume);
}

void Mixer::ApplyStoredSettings() {
  // With nothing stored, both switches are unmuted and the volume is 1.
  musicMuted = !IsMusicOn();
  soundMuted = !IsSoundOn();
  _musicVolume = std::clamp(Settings().GetFloat(kMusicVolumeKey, 1), 0.f, 1.f);
}

std::shared_ptr<Voice> Mixer::Start(std::shared_ptr<Voice> voice, Ref<Node> at) {
  // The flag records that a node was given: the reference may be empty later, and must not then
  // look like a sound that never had a place.
  _playing.push_back({voice, at, static_cast<bool>(at)});
  if (!voice->clip) return voice;
  // The speaker must have a follower in hand beforehand: a frame comes too late to close the gap.
  if (voice->after) OpenChannel(*voice);
  // Without a delay or a predecessor the voice begins inside this call, so `started` is raised
  // before the caller gets the voice back.
  BeginIfDue(*voice);
  return voice;
}

void Mixer::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  // Walks a copy, because a handler of `started` may play another sound and so grow the list.
  for (const Playing& playing : std::vector(_playing)) {
    if (playing.IsOrphanedLoop()) playing.voice->Stop();
    if (playing.voice->IsPlaying()) Advance(*playing.voice, Use<Clock>().unscaledDelta);
  }

  // The ended voices are gathered first and told after the erase, so a handler can start sounds
  // without disturbing the list.
  std::vector<std::shared_ptr<Voice>> over;
  std::erase_if(_playing, [&](const Playing& playing) {
    if (!playing.voice->IsPlaying()) over.push_back(playing.voice);
    return !playing.voice->IsPlaying();
  });
  for (const auto& voice : over) Guarded(this, [&] { voice->ended.Raise(); });
  if (_speaker) _speaker->DropFinishedChannels();
}

void Mixer::OnPause(bool paused) {
  if (_speaker) _speaker->SetPaused(paused);
}

bool Mixer::Playing::IsOrphanedLoop() const {
  // A sound that plays once may outlive its node; only loops and chains, which would go on without
  // end, are cut off.
  return placed && (voice->loops || voice->nextLink) && (!at || at->IsDestroyed() || !at->IsActive());
}

void Mixer::Advance(Voice& voice, float seconds) {
  if (!voice.clip) return voice.Stop();
  // Sent each frame, so that a mute, a fade or a change of looping reaches a sound already
  // playing.
  if (voice._channel) voice._channel->Set(Gain(voice), voice.loops);
  if (!voice._begun) {
    voice.delay -= seconds;
    return BeginIfDue(voice);
  }

  voice._position += seconds;
  const float length = voice.clip->Length();
  if (voice._position < length) return;
  // The overshoot is kept, so the count stays in step: at a length of 2 s, a position of 2.1
  // becomes 0.1. A clip of length 0 cannot loop and goes on to the other cases.
  if (voice.loops && length > 0) {
    voice._position = std::fmod(voice._position, length);
  } else if (voice.nextLink) {
    // The new link begins in the next frame at the earliest, even without a delay. Dropping the
    // old channel makes BeginIfDue open one for the new clip. If the pick is null, the next
    // Advance stops the voice.
    voice.clip = voice.nextLink();
    voice.delay = voice.linkDelay;
    voice._begun = false;
    voice._position = 0;
    voice._channel.reset();
  } else {
    voice._over = true;  // not stopped: the speaker is a little behind, and plays the rest
  }
}

void Mixer::BeginIfDue(Voice& voice) {
  if (voice.delay > 0 || (voice.after && voice.after->IsPlaying())) return;
  // Lets go of the predecessor, which would otherwise stay in memory as long as this voice does.
  voice.after.reset();
  voice._begun = true;
  // A follower already has its channel from Start.
  if (!voice._channel) OpenChannel(voice);
  started.Raise(voice.name);
}

void Mixer::OpenChannel(Voice& voice) {
  if (!_speaker) return;
  try {
    voice._channel = _speaker->Play(voice.clip->ReadSamples(), Gain(voice), voice.loops,
                                    voice.after ? voice.after->_channel : nullptr);
  } catch (const ContentError& error) {
    // A voice that fails to open still runs silently to its end. The insert succeeds only for a
    // new name, so each is logged once until the packages change.
    if (_unplayable.insert(voice.name).second) LogError("Cannot play \"{}\": {}", voice.name, error.what());
  }
}

// A muted voice gets gain 0 but keeps advancing, so unmuting finds it further along. For music, a
// voice at 0.5, a clip at 0.8 and a music volume of 0.5 give 0.2.
float Mixer::Gain(const Voice& voice) const {
  const float gain = voice.volume * voice.clip->Volume();
  if (voice.bus == Bus::Groups) return soundMuted ? 0 : gain;
  if (voice.bus == Bus::Music) return musicMuted ? 0 : gain * _musicVolume;
  return gain;
}

// Takes the pointer by value: the coroutine must own the voice while it is suspended, and the
// lambda refers to that copy.
Task<> Ended(std::shared_ptr<Voice> voice) {
  co_await Until([&] { return !voice->IsPlaying(); });
}

Task<> PlayToEnd(std::string group, PlayOptions options) { co_await Ended(Use<Mixer>().Play(group, options)); }

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioMixer, AudioSource, PlaylistController>(); }

}  // namespace engine
