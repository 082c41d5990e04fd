// Easing functions: each takes 0 to 0 and 1 to 1.
#pragma once

#include "engine/core/enum_table.h"

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

EnumTable<Ease> DescribeEnum(Ease);

float Eased(Ease ease, float t);

}  // namespace engine
