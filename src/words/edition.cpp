/*
 * Binds the fields of the edition asset by name and loads that asset as shared data that callers
 * can't change.
 */
#include "words/edition.h"

#include "engine/core/type.h"

namespace Vyx::Puzzle {

void Edition::Describe(Type<Edition>& type) {
  type.Field("english", &Edition::english)
      .Field("freeWords", &Edition::freeWords)
      .Field("specialWord", &Edition::specialWord)
      .Field("specialKey", &Edition::specialKey);
}

std::shared_ptr<const Edition> Edition::Current() { return Load<const Edition>("edition"); }

}  // namespace Vyx::Puzzle
