/*
 * Mixes Vorbis channels into one stereo float stream for SDL. `Speaker::Open` starts the device,
 * whose thread then calls `Fill` for samples; `Fill` has the channels add theirs in turn and
 * limits the sum. `_mutex` guards the list of channels, while a channel's gain, loop, stop and
 * finished flags are atomics, so they can be reached without it.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/value.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr size_t kMostChannels = 48;

// Leaves ordinary levels alone, and rounds off what many sounds at once would clip.
float Limited(float sample) {
  // Above 0.8, tanh squeezes the excess into the remaining 0.2, so the result stays within 1. A
  // sum of 1.0 has an excess of 0.2 and gives 0.8 + 0.2 * tanh(1), about 0.95.
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

struct SpeakerChannel::Converter {
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream{nullptr, &SDL_FreeAudioStream};
  std::vector<float> converted;
};

SpeakerChannel::SpeakerChannel(Bytes vorbis, float gain, bool loops, std::shared_ptr<SpeakerChannel> after)
    : _reader(std::move(vorbis)),
      _converter(std::make_unique<Converter>()),
      _after(std::move(after)),
      _wantedGain(gain),
      _loops(loops),
      _gain(gain) {
  _converter->stream.reset(
      SDL_NewAudioStream(AUDIO_F32SYS, _reader.Channels(), _reader.Rate(), AUDIO_F32SYS, 2, kRate));
  if (!_converter->stream) throw ContentError(SDL_GetError());
}

SpeakerChannel::~SpeakerChannel() = default;

void SpeakerChannel::Set(float gain, bool loops) {
  _wantedGain = gain;
  _loops = loops;
}

void SpeakerChannel::MixInto(std::span<float> buffer) {
  if (_finished) return;
  size_t from = 0;
  if (_after) {
    _finished = _stopping.load();
    if (_finished || !_after->IsFinished()) return;
    // The leader ended partway through this same buffer, so the follower starts there: from sample
    // 600 of 2048 it fills the last 1448. If the leader used its whole buffer, it starts at the
    // end and adds nothing yet.
    from = std::min(std::exchange(_after->_endedAt, 0), buffer.size());
    _after.reset();
    // The gain may have been changed during the wait; without this the first buffer would slide
    // from the old one.
    _gain = _wantedGain;
  }

  std::vector<float>& samples = _converter->converted;
  samples.resize(buffer.size() - from);
  const size_t count = Pull(samples);
  const bool stopping = _stopping;
  const float gain = stopping ? 0 : _wantedGain.load();
  for (size_t i = 0; i < count; ++i) {
    buffer[from + i] += samples[i] * std::lerp(_gain, gain, static_cast<float>(i) / static_cast<float>(count));
  }
  _gain = gain;
  if (stopping || count < samples.size()) {
    _endedAt = from + count;
    _finished = true;
  }
}

size_t SpeakerChannel::Pull(std::span<float> samples) {
  SDL_AudioStream* stream = _converter->stream.get();
  const int wanted = static_cast<int>(samples.size_bytes());
  std::array<float, 2048> decoded;
  while (!_drained && SDL_AudioStreamAvailable(stream) < wanted) {
    size_t count = _reader.Read(decoded);
    // At the end a looping channel rewinds and reads once more. If that also gives nothing, the
    // stream counts as drained, so an empty clip cannot spin here forever.
    if (count == 0 && _loops && _reader.Rewind()) count = _reader.Read(decoded);
    _drained = count == 0 || SDL_AudioStreamPut(stream, decoded.data(), static_cast<int>(count * sizeof(float))) != 0;
    // The converter holds back some samples for resampling; flushing releases that tail.
    if (_drained) SDL_AudioStreamFlush(stream);
  }
  return std::max(0, SDL_AudioStreamGet(stream, samples.data(), wanted)) / sizeof(float);
}

std::unique_ptr<Speaker> Speaker::Open() {
  auto speaker = std::make_unique<Speaker>();
  SDL_AudioSpec wanted{};
  wanted.freq = SpeakerChannel::kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.userdata = speaker.get();
  wanted.callback = [](void* self, Uint8* bytes, int size) {
    static_cast<Speaker*>(self)->Fill({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) speaker->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (speaker->_device == 0) {
    LogWarning("No sound device, so the app plays on in silence: {}", SDL_GetError());
    return nullptr;
  }
  speaker->SetPaused(false);
  return speaker;
}

Speaker::~Speaker() {
  // Closing waits for a running callback to return, so `Fill` is done before the channels are
  // destroyed.
  if (_device != 0) SDL_CloseAudioDevice(_device);
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SpeakerChannel> Speaker::Play(Bytes vorbis, float gain, bool loops,
                                              std::shared_ptr<SpeakerChannel> after) {
  // Built before the lock is taken, so that opening the stream does not hold up the device's
  // thread.
  auto channel = std::make_shared<SpeakerChannel>(std::move(vorbis), gain, loops, std::move(after));
  const std::lock_guard lock(_mutex);
  return _channels.size() < kMostChannels ? _channels.emplace_back(std::move(channel)) : nullptr;
}

void Speaker::SetPaused(bool paused) const { SDL_PauseAudioDevice(_device, paused); }

void Speaker::DropFinishedChannels() {
  // No frame waits for the device's thread: a later one will do.
  if (const std::unique_lock lock(_mutex, std::try_to_lock); lock) {
    std::erase_if(_channels, [](const auto& channel) { return channel->IsFinished(); });
  }
}

void Speaker::Fill(std::span<float> buffer) {
  std::ranges::fill(buffer, 0.f);
  const std::lock_guard lock(_mutex);
  // New channels go to the back and erasing keeps the order, so a follower comes after its leader.
  for (const auto& channel : _channels) channel->MixInto(buffer);
  std::ranges::transform(buffer, buffer.begin(), Limited);
}

}  // namespace engine
