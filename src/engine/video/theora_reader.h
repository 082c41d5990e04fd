// Decodes the pictures of an Ogg Theora file in memory, one after another.
#pragma once

#include <memory>

#include "engine/render/image.h"

namespace engine {

class TheoraReader {
 public:
  // Throws ContentError for any other format. The bytes must outlive the reader.
  explicit TheoraReader(ByteView file);
  ~TheoraReader();

  IVec2 Size() const;
  double FrameSeconds() const;
  // False after the last frame. Throws ContentError for a file that is damaged or cut short.
  bool NextFrame();
  Image Picture() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
