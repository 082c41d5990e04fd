/*
 * Describes CharacterName, the field from which a SkeletonCharacter's Name is taken.
 */
#include "painting/stories/named_characters.h"

#include "engine/core/type.h"

namespace Tintwork {

void SkeletonCharacter::Describe(Type<SkeletonCharacter>& type) {
  type.Base<GenericCharacter>().Field("CharacterName", &SkeletonCharacter::CharacterName);
}

}  // namespace Tintwork
