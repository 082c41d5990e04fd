// Marks a root node that the clean-up scene spares.
#pragma once

#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

class ObjectCrossGameSaver : public Component {};

}  // namespace Tovalinka
