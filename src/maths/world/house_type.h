// What kind of house a template is: a plain one of either row, or a helper's.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/scene/component.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

enum class HousetypeEnum { LeftSimple, RightSimple, Vazoz, Tsipa, Station, Lisichka, Tucha };

inline EnumTable<HousetypeEnum> DescribeEnum(HousetypeEnum) {
  return NamesFrom(HousetypeEnum::LeftSimple,
                   {"LeftSimple", "RightSimple", "Vazoz", "Tsipa", "Station", "Lisichka", "Tucha"});
}

class HouseType : public Component {
 public:
  static void Describe(engine::Type<HouseType>& type);

  HousetypeEnum Type() const { return _houseType; }

 private:
  HousetypeEnum _houseType = HousetypeEnum::LeftSimple;
};

}  // namespace Vyx::Arithmetic
