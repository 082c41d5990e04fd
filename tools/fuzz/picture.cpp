// A PNG or JPEG file: a child's painting, a banner, or a picture of the atlas's archive.
#include "engine/render/image.h"
#include "fuzz/fuzz.h"

void Fuzz(const engine::Bytes& input) {
  try {
    engine::Image::Decode(input);
  } catch (const engine::ImageError&) {
    return;
  }
}
