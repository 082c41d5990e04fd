/*
 * Enters the foundation's components, template helpers, platform support and debug tools in the
 * type registry that the caller passes in, and keeps no state of its own.
 */
#include "foundation/module.h"

#include "engine/core/type.h"
#include "foundation/engine_support/debug_utils/debug_draw.h"
#include "foundation/engine_support/debug_utils/diagnostics.h"
#include "foundation/engine_support/platform/android_hardware_button_manager.h"
#include "foundation/engine_support/platform/platform_initializer.h"
#include "foundation/engine_support/platform/safe_area.h"
#include "foundation/engine_support/root_motion_behaviours.h"
#include "foundation/engine_support/shared_material_detacher.h"
#include "foundation/engine_support/template_fx.h"
#include "foundation/engine_support/template_ref.h"
#include "foundation/generic/routines/routine_executor.h"

namespace Vyx::Engine {

// A type is registered here only if one of these lists names it, so a new one needs both an entry
// and its include above. The module's header only forward-declares the registry, so including it
// does not pull in the engine's type header.
void RegisterTypes(engine::TypeRegistry& types) {
  types.Add<RootMotionStateEnterBehaviour, RootMotionStateExitBehaviour, Routines::RoutineExecutor>();
  types.Add<TemplateUtils::TemplateRef, TemplateUtils::ResourcesTemplateLocator, TemplateFX, SharedMaterialDetacher,
            ObjectPool::PoolPreloadInterface>();
  types.Add<Platform::PlatformInitializer, Platform::AndroidHardwareButtonManager, SafeArea::SafeArea,
            SafeArea::FullScreenBackground>();
  types.Add<DebugUtils::DebugDrawSettings, DebugUtils::ErrorConsole, DebugUtils::FPSMeter, DebugUtils::InputCapture>();
}

}  // namespace Vyx::Engine
