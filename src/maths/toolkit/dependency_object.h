// The base of plain objects with injected properties. Make one with MakeInjected, or let the container make it.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

class DependencyObject : public Object {};

}  // namespace Vyx::Toolkit
