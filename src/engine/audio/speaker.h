// The sound device. Every channel is a Vorbis stream decoded on the device's thread as it is needed, so two tunes can
// cross-fade, a long line starts at once, and nothing is ever held unpacked. Only the mixer uses this.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/vorbis_reader.h"

namespace engine {

class SpeakerChannel {
 public:
  static constexpr int kRate = 44100;

  // Throws ContentError. With `after`, it begins on the sample that follows that channel's last.
  SpeakerChannel(Bytes vorbis, float gain, bool loops, std::shared_ptr<SpeakerChannel> after = nullptr);
  ~SpeakerChannel();

  // Gains change over one buffer, and so does a stop: a jump would click.
  void Set(float gain, bool loops);
  void Stop() { _stopping = true; }
  bool IsFinished() const { return _finished; }

  // Adds its next samples to a stereo buffer. A follower must be mixed after the channel that it follows.
  void MixInto(std::span<float> buffer);

 private:
  struct Converter;

  size_t Pull(std::span<float> samples);

  VorbisReader _reader;
  std::unique_ptr<Converter> _converter;
  std::shared_ptr<SpeakerChannel> _after;
  std::atomic<float> _wantedGain;
  std::atomic<bool> _loops;
  std::atomic<bool> _stopping = false;
  std::atomic<bool> _finished = false;
  float _gain;
  bool _drained = false;
  size_t _endedAt = 0;  // within its last buffer, until a follower has taken over from there
};

class Speaker {
 public:
  // Null, after one warning, when there is no device.
  static std::unique_ptr<Speaker> Open();
  ~Speaker();

  std::shared_ptr<SpeakerChannel> Play(Bytes vorbis, float gain, bool loops, std::shared_ptr<SpeakerChannel> after);
  void SetPaused(bool paused) const;
  void DropFinishedChannels();

 private:
  void Fill(std::span<float> buffer);

  uint32_t _device = 0;
  std::mutex _mutex;
  std::vector<std::shared_ptr<SpeakerChannel>> _channels;
};

}  // namespace engine
