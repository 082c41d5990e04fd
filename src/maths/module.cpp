/*
 * Makes the maths game's types known to the registry. Actors, world and UI bring their own lists,
 * and the level data, the level classes and the tutorial are added here directly, so a new type of
 * that kind joins this list.
 */
#include "maths/module.h"

#include "engine/core/type.h"
#include "maths/actors/actor_types.h"
#include "maths/game/game.h"
#include "maths/game/game_main.h"
#include "maths/game/level_builder.h"
#include "maths/game/level_player.h"
#include "maths/game/levels_pool.h"
#include "maths/tutorial/math_tutorial_controller.h"
#include "maths/ui/ui_types.h"
#include "maths/world/world_types.h"

namespace Vyx::Arithmetic {

void RegisterTypes(TypeRegistry& types) {
  RegisterActorTypes(types);
  RegisterWorldTypes(types);
  RegisterUiTypes(types);
  types.Add<AnimalNumberSubtractionData, AnimalNumberSummationData, AnimalNumbersData, Game, GameMain, LevelBuilder,
            LevelPlayer, LevelsPool, MathTutorialController, NumbersAnimalsData, Part, Tutorial>();
}

}  // namespace Vyx::Arithmetic
