// Plays everything that sounds, and knows the sound groups of the mounted packages by name:
//
//   Use<Mixer>().Play("ButtonPush");
//   co_await PlayToEnd("SevenEn");
//
// A wait always ends: a sound reports its end even when muted, unknown, stopped or without a sound device.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/audio/sound_group.h"
#include "engine/audio/voice.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace engine {

class Speaker;
class TypeRegistry;

struct PlayOptions {
  // Lets StopAt find the sound. One that loops also stops when this node is destroyed or deactivated.
  Ref<Node> at;
  float volume = 1;
  float delay = 0;
};

class Mixer : public Service {
 public:
  Mixer();
  ~Mixer() override;

  // Never null. An unknown name is logged as a warning.
  std::shared_ptr<Voice> Play(std::string_view group, const PlayOptions& options = {});
  // Stops every playing instance of the group.
  void Stop(std::string_view group);
  // Stops those that were played at the node.
  void StopAt(std::string_view group, const Node* at);
  void StopGroups();
  // The groups and the playlists.
  void StopEverything();
  bool IsPlaying(std::string_view group) const;
  // Null when there is none. What is changed in it holds until its package goes.
  SoundGroup* FindGroup(std::string_view name);

  // The switches kept in the settings store. A flag is muted, not muted or never set. Writing one also sets the live
  // switch below.
  std::optional<bool> StoredMusicMuted() const;
  std::optional<bool> StoredSoundMuted() const;
  void StoreMusicMuted(bool muted);
  void StoreSoundMuted(bool muted);
  bool IsMusicOn() const { return !StoredMusicMuted().value_or(false); }
  bool IsSoundOn() const { return !StoredSoundMuted().value_or(false); }
  float MusicVolume() const { return _musicVolume; }
  void StoreMusicVolume(float volume);
  // Without storing it: it holds until the stored settings are next applied.
  void SetMusicVolume(float volume) { _musicVolume = Clamp01(volume); }
  // Sets the live switches from the stored ones.
  void ApplyStoredSettings();

  // For playlist controllers and audio sources: starts a voice that they have set up.
  std::shared_ptr<Voice> Start(std::shared_ptr<Voice> voice, Ref<Node> at = {});

  void OnPhase(Phase phase) override;
  void OnPause(bool paused) override;

  // The live switches, which nothing stores. Neither silences an AudioSource.
  bool musicMuted = false;  // the playlists
  bool soundMuted = false;  // the groups

  // Raised with its name whenever a sound or a piece of music begins, heard or not.
  Signal<const std::string&> started;

 private:
  struct Playing {
    std::shared_ptr<Voice> voice;
    Ref<Node> at;
    bool placed = false;

    bool IsOf(std::string_view group) const { return voice->bus == Bus::Groups && voice->name == group; }
    bool IsOrphanedLoop() const;
  };

  void Advance(Voice& voice, float seconds);
  void BeginIfDue(Voice& voice);
  void OpenChannel(Voice& voice);
  float Gain(const Voice& voice) const;

  std::unique_ptr<Speaker> _speaker;  // none without a sound device
  std::vector<Playing> _playing;
  std::map<std::string, std::shared_ptr<SoundGroup>, std::less<>> _groups;  // null for a damaged one
  std::set<std::string, std::less<>> _unplayable;                           // each is logged once
  float _musicVolume = 1;
};

// Ends when the voice has.
Task<> Ended(std::shared_ptr<Voice> voice);
// Plays the group when awaited, and ends with it.
Task<> PlayToEnd(std::string group, PlayOptions options = {});

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
