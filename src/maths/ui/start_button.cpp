/*
 * Resolves the game from the container at the tap, then switches its own node off so that the
 * button cannot be tapped again.
 */
#include "maths/ui/start_button.h"

#include "engine/core/type.h"
#include "maths/game/game.h"

namespace Vyx::Arithmetic {

void StartButton::Describe(Type<StartButton>& type) {
  type.Inject("Container", &StartButton::Container).Method("OnClick", &StartButton::OnClick);
}

void StartButton::OnClick() const {
  Container->Resolve<Game>()->MoveNext();
  GetNode().SetActive(false);
}

}  // namespace Vyx::Arithmetic
