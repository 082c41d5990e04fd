// What free painting says of each of its stamps.
#pragma once

#include "engine/scene/component.h"
#include "painting/names.h"

namespace Tintwork {

inline constexpr std::string_view kFreeStampId = "Free";

struct StampDesc {
  static void Describe(Type<StampDesc>& type);

  std::string Id{kFreeStampId};
  Ref<Node> StampTemplate;
};

}  // namespace Tintwork
