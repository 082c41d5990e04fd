/*
 * Marks a voice as over and stops its channel, if any.
 */
#include "engine/audio/voice.h"

#include "engine/audio/speaker.h"

namespace engine {

void Voice::Stop() {
  _over = true;
  if (_channel) _channel->Stop();
}

}  // namespace engine
