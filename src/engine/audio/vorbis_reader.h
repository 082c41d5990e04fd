// Decodes an Ogg Vorbis file in memory, a little at a time.
#pragma once

#include <memory>
#include <span>

#include "engine/core/bytes.h"

namespace engine {

class VorbisReader {
 public:
  // Throws ContentError for anything but mono or stereo Vorbis.
  explicit VorbisReader(Bytes file);
  ~VorbisReader();

  int Rate() const;
  int Channels() const;
  float Seconds() const;
  // Fills the start of `samples`, channels interleaved, and gives their number: 0 at the end, or at damage.
  size_t Read(std::span<float> samples);
  bool Rewind();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
