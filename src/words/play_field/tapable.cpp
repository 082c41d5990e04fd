/*
 * Answers a tap by raising a flag on the ObjectAnimationController, which the decor's node must
 * therefore carry as well.
 */
#include "words/play_field/tapable.h"

#include "engine/core/type.h"
#include "words/word_animation/prop_controllers.h"

namespace Vyx::Puzzle {

void TapableObject::Describe(Type<TapableObject>& type) { type.Field("ItemName", &TapableObject::ItemName); }

void TapableObject::DoAction() { Require<ObjectAnimationController>().SetFlag("ShowButton"); }

}  // namespace Vyx::Puzzle
