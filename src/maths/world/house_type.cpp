/*
 * Registers the kind of house as the component's one field and its main one.
 */
#include "maths/world/house_type.h"

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

void HouseType::Describe(engine::Type<HouseType>& type) {
  type.Field("_houseType", &HouseType::_houseType).Main("_houseType");
}

}  // namespace Vyx::Arithmetic
