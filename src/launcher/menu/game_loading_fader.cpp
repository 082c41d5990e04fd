/*
 * Binds the overlay node that the show and hide calls switch on and off.
 */
#include "launcher/menu/game_loading_fader.h"

#include "engine/core/type.h"

namespace Tovalinka {

void GameLoadingFader::Describe(Type<GameLoadingFader>& type) { type.Field("_fader", &GameLoadingFader::_fader); }

}  // namespace Tovalinka
