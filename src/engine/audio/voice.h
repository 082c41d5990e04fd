// One playing of a sound. It runs on the frame clock, so it ends on time whether or not anything can be heard.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"

namespace engine {

class SpeakerChannel;

// Which of the mixer's switches silence a voice.
enum class Bus { Groups, Music, Direct };

class Voice {
 public:
  // Also true while it waits to begin.
  bool IsPlaying() const { return !_over; }
  void Stop();
  // Seconds into the clip.
  float Position() const { return _position; }

  std::string name;
  std::shared_ptr<AudioClip> clip;  // without one, the voice ends at the next frame
  Bus bus = Bus::Direct;
  float volume = 1;
  bool loops = false;
  float delay = 0;
  std::shared_ptr<Voice> after;                          // begins, with no gap, when that one ends
  std::function<std::shared_ptr<AudioClip>()> nextLink;  // makes it a chain, whose links are `linkDelay` apart
  float linkDelay = 0;

  // Raised once, in the mixer's update after the sound has run out or was stopped; never inside Play or Stop.
  Signal<> ended;

 private:
  friend class Mixer;

  bool _begun = false;
  bool _over = false;
  float _position = 0;
  std::shared_ptr<SpeakerChannel> _channel;
};

}  // namespace engine
