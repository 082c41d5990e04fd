/*
 * Lists the saved fields of two diagnostic components for the type system, which reaches the
 * private members through these static methods; nothing here acts on their values.
 */
#include "foundation/engine_support/debug_utils/diagnostics.h"

#include "engine/core/type.h"

namespace Vyx::Engine::DebugUtils {

void ErrorConsole::Describe(Type<ErrorConsole>& type) { type.Field("_textColor", &ErrorConsole::_textColor); }

void FPSMeter::Describe(Type<FPSMeter>& type) {
  type.Field("_scale", &FPSMeter::_scale)
      .Field("_minFps", &FPSMeter::_minFps)
      .Field("_minFpsColor", &FPSMeter::_minFpsColor)
      .Field("_maxFps", &FPSMeter::_maxFps)
      .Field("_maxFpsColor", &FPSMeter::_maxFpsColor);
}

}  // namespace Vyx::Engine::DebugUtils
