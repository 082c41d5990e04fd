/*
 * Counts the living components in a service, so that only the first applies the stored settings
 * and only the last to go stops the groups.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/mixer.h"

namespace engine {
namespace {

struct LiveMixers : Service {
  int count = 0;
};

}  // namespace

bool AudioMixer::Exists() { return Use<LiveMixers>().count > 0; }

void AudioMixer::OnCreate() {
  if (++Use<LiveMixers>().count == 1) Use<Mixer>().ApplyStoredSettings();
}

void AudioMixer::OnDestroy() {
  if (--Use<LiveMixers>().count == 0) Use<Mixer>().StopGroups();
}

}  // namespace engine
