/*
 * Binds what both switches share. OnClick is virtual, so the one binding reaches the derived
 * switch's version.
 */
#include "launcher/menu/sound_togles.h"

#include "engine/core/type.h"

namespace Tovalinka {

void MixerTogle::Describe(Type<MixerTogle>& type) {
  type.Inject("MusicController", &MixerTogle::_musicController)
      .Field("_togle", &MixerTogle::_togle)
      .Method("OnClick", &MixerTogle::OnClick);
}

}  // namespace Tovalinka
