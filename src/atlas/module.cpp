/*
 * Lists the atlas's component types for the engine's registry, grouped by startup, small helpers,
 * map, sound and minigames.
 */
#include "atlas/module.h"

#include "atlas/audio/audio_for_animator.h"
#include "atlas/audio/audio_manager.h"
#include "atlas/audio/buttons.h"
#include "atlas/audio/music_toogle_atlas.h"
#include "atlas/audio/settings_helper.h"
#include "atlas/map/animal_tracker.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/map/view_nudge.h"
#include "atlas/minigames/minigames.h"
#include "atlas/minigames/photo_loader.h"
#include "atlas/minigames/scroll_bar_fixer.h"
#include "atlas/startup/logo_watchdog.h"
#include "atlas/startup/small_components.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "atlas/startup/starts.h"
#include "atlas/startup/ui.h"
#include "engine/core/type.h"

namespace Atlas {

// The names given here are those of components that sit on nodes. Helpers such as Animal and
// AtlasBackButton are used from code alone and have no entry, and the AnimalData records reach the
// engine as a field of StarterAtlasRoutine.
void RegisterTypes(TypeRegistry& types) {
  types.Add<Starter, Starts, PreFreshAll, StarterAtlasRoutine, StaticLoaderUI, LogoWatchdog>();
  types.Add<AnimalClick, iPhoneSucks, CommonAlphaController, ObjectScaler, DontDestroy>();
  types.Add<CameraController, MapController, AnimalTracker, ViewNudge>();
  types.Add<AudioManager, AudioForAnimator, MusicToogleAtlas, SettingsHelper, SoundButton, PaintStatButton>();
  types.Add<Minigames, PhotoLoader, ScrollBarFixer>();
}

}  // namespace Atlas
