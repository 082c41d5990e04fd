#include "engine/ui/ui_element.h"

#include "engine/core/type.h"

namespace engine {

// Created before the games' components, so that those find the interface in place.
void UiElement::Describe(Type<UiElement>& type) { type.Order(-900).Check(&UiElement::AddRect); }

}  // namespace engine
