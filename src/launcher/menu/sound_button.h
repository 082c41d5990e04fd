// The click of the launcher's buttons.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

enum class Sound { None, ButtonPush };

inline EnumTable<Sound> DescribeEnum(Sound) { return NamesFrom(Sound::None, {"None", "ButtonPush"}); }

namespace SoundExtension {

void Play(Sound sound);

}  // namespace SoundExtension

class SoundButton : public Component {
 public:
  static void Describe(Type<SoundButton>& type);

  // Outside the launcher's scene it borrows the first audio source, if there is one.
  void PlaySound() const;
};

}  // namespace Tovalinka
