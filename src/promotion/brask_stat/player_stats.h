// The player's profile, as login events report it.
#pragma once

#include "engine/core/enum_table.h"

namespace BraskStat {

enum class PlayerGender { Unknown, Male, Female };

inline engine::EnumTable<PlayerGender> DescribeEnum(PlayerGender) {
  return engine::NamesFrom(PlayerGender::Unknown, {"Unknown", "Male", "Female"});
}

struct PlayerStats {
  PlayerGender Gender = PlayerGender::Unknown;
  int Age = 0;
  int ExpLevel = 0;
  int BaseLevel = 0;
  int FriendsCount = 0;
  int AppFriendsCount = 0;
};

}  // namespace BraskStat
