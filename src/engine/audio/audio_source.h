// Plays clips directly: the mixer's mute switches do not reach them, only this source's own volume.
#pragma once

#include <vector>

#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  // Once, over whatever already plays. Never null, also for a null clip.
  std::shared_ptr<Voice> Play(std::shared_ptr<AudioClip> clip);
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return _volume; }
  // Also of the clips that are playing.
  void SetVolume(float volume);

 protected:
  void OnDisable() override { Stop(); }

 private:
  float _volume = 1;
  std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace engine
