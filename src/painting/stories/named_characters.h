// Characters that only name themselves, for a scene to place as further things to paint.
#pragma once

#include "painting/model/constants.h"
#include "painting/story_engine/generic_character.h"

namespace Tintwork {

class AppleCharacter : public GenericCharacter {
 public:
  std::string Name() const override { return CharacterNames::Apple; }
};

class EggPlantCharacter : public GenericCharacter {
 public:
  std::string Name() const override { return CharacterNames::EggPlant; }
};

class MushRoomCharacter : public GenericCharacter {
 public:
  std::string Name() const override { return CharacterNames::MushRoom; }
};

class SkeletonCharacter : public GenericCharacter {
 public:
  static void Describe(Type<SkeletonCharacter>& type);

  std::string Name() const override { return CharacterName; }

  std::string CharacterName;
};

}  // namespace Tintwork
