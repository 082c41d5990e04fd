// Named sounds, and the two switches that are kept across runs.
#pragma once

#include <string_view>

namespace Tintwork::SoundManager {

// A sound that is still playing starts again, so it never overlaps itself.
void Play(std::string_view sound);

bool IsMusicOn();
void ChangeMusicSettings(bool enabled);
bool IsSoundOn();
void ChangeSoundSetting(bool enabled);

}  // namespace Tintwork::SoundManager
