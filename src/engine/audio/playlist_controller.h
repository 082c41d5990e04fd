// Plays one playlist at a time, with cross-fades and a gapless queue. Any number of controllers may play at once.
// In a scene: `PlaylistController: Default`, or `{playlist: LevelCompleted, playOnStart: false}`.
#pragma once

#include <deque>

#include "engine/audio/playlist.h"
#include "engine/audio/voice.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {

class PlaylistController : public Component {
 public:
  static void Describe(Type<PlaylistController>& type);

  bool HasPlaylist() const { return _playlist != nullptr; }
  // Empty without one.
  std::string PlaylistName() const { return _playlist ? _playlist->name : std::string(); }
  // Changes to that playlist and plays its first clip, also when it is the current one. An unknown name is logged as a
  // warning and changes nothing; so is an unknown clip below.
  void StartPlaylist(std::string_view name);
  // The current playlist, from its first clip.
  void Restart();
  // A clip of the current playlist, now.
  void PlayClip(std::string_view name);
  // A clip of the current playlist, with no gap after the one playing (a looping one plays to its end).
  void QueueClip(std::string_view name);
  void ClearQueue();
  void Stop();

  bool IsPlaying() const { return _current.voice && _current.voice->IsPlaying(); }
  // Empty when nothing plays.
  std::string ClipName() const { return IsPlaying() ? _current.voice->name : std::string(); }

  // Overrides the current playlist's cross-fade time.
  void SetCrossFade(float seconds) { _crossFade = seconds; }

  float Volume() const { return _volume; }
  // Either of these ends a fade under way, whose `finished` is then not called.
  void SetVolume(float volume);
  void FadeTo(float volume, float seconds, std::function<void()> finished = {});

  // Raised with a clip's name when it has played to its end, or was stopped by the mixer.
  Signal<const std::string&> songEnded;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { Stop(); }

 private:
  struct Song {
    std::shared_ptr<Voice> voice;
    size_t index = 0;  // in the playlist
    float level = 1;   // its share of a cross-fade
    float fadeTime = 0;
  };

  std::optional<size_t> IndexOf(std::string_view clip) const;
  void Play(size_t index);
  Song Begin(size_t index, float level, std::shared_ptr<Voice> after) const;
  void PrepareNext();
  void DropNext();
  Task<> Fade(float volume, float seconds, std::function<void()> finished);

  std::shared_ptr<Playlist> _playlist;
  bool _playOnStart = true;
  float _volume = 1;
  std::optional<float> _crossFade;
  Song _current;
  Song _next;
  std::vector<Song> _fadingOut;
  std::deque<size_t> _queue;  // its front is `_next`
  ScopedTask _fade;
};

}  // namespace engine
