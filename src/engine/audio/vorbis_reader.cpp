/*
 * Lets vorbisfile decode from memory: callbacks read, seek and tell within `State`, whose address
 * the decoder keeps, so it lives on the heap and does not move with the reader. The constructor
 * rejects other formats, so the remaining methods can rely on a single stream with one or two
 * channels.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/core/value.h"

namespace engine {

struct VorbisReader::State {
  // The close callback is null, so this frees the decoder's own data, and the bytes go with
  // `file`.
  ~State() { ov_clear(&decoder); }

  static size_t Read(void* into, size_t size, size_t count, void* source) {
    auto& self = *static_cast<State*>(source);
    // `copy` throws for an offset past the end, which the clamp in `Seek` rules out. At the end it
    // copies 0 bytes, which the decoder takes as the end of the file.
    const size_t copied = self.file.copy(static_cast<char*>(into), size * count, self.offset);
    self.offset += copied;
    return copied / size;
  }
  static int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<State*>(source);
    const auto size = static_cast<ogg_int64_t>(self.file.size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_END ? size : Tell(source);
    self.offset = std::clamp<ogg_int64_t>(from + offset, 0, size);
    return 0;
  }
  static long Tell(void* source) { return static_cast<long>(static_cast<State*>(source)->offset); }

  Bytes file;
  size_t offset = 0;
  OggVorbis_File decoder{};
  int rate = 0;
  int channels = 0;
};

VorbisReader::VorbisReader(Bytes file) : _state(std::make_unique<State>()) {
  _state->file = std::move(file);
  const ov_callbacks callbacks{&State::Read, &State::Seek, nullptr, &State::Tell};
  if (ov_open_callbacks(_state.get(), &_state->decoder, nullptr, 0, callbacks) != 0 ||
      ov_streams(&_state->decoder) != 1 || ov_info(&_state->decoder, 0)->channels > 2) {
    throw ContentError("not a mono or stereo Vorbis file");
  }
  _state->rate = static_cast<int>(ov_info(&_state->decoder, 0)->rate);
  _state->channels = ov_info(&_state->decoder, 0)->channels;
}

VorbisReader::~VorbisReader() = default;

int VorbisReader::Rate() const { return _state->rate; }

int VorbisReader::Channels() const { return _state->channels; }

float VorbisReader::Seconds() const { return static_cast<float>(ov_time_total(&_state->decoder, -1)); }

size_t VorbisReader::Read(std::span<float> samples) {
  float** planes = nullptr;
  // The size is asked for in frames: 2048 floats hold 1024 stereo ones. An error gives a negative
  // number, which skips the loop and returns 0.
  const long frames = ov_read_float(&_state->decoder, &planes, static_cast<int>(samples.size()) / Channels(), nullptr);
  size_t count = 0;
  for (long frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < Channels(); ++channel) samples[count++] = planes[channel][frame];
  }
  return count;
}

bool VorbisReader::Rewind() { return ov_pcm_seek(&_state->decoder, 0) == 0; }

}  // namespace engine
