// Encodes pictures, and a sound track if there is one, as an Ogg Theora file.
#pragma once

#include <functional>

#include "engine/render/image.h"

namespace bake {

// Every picture has this size, whose sides are even. `vorbis` is a whole Ogg Vorbis file, or empty.
engine::Bytes EncodeTheora(engine::IVec2 size, int frameRate, int frames,
                           const std::function<engine::Image(int frame)>& picture, engine::ByteView vorbis);

}  // namespace bake
