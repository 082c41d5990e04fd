// The stored list of unlocked stamps, and the arithmetic of moving a stamp with two fingers.
#pragma once

#include <string>
#include <vector>

#include "engine/entities/systems.h"
#include "painting/model/stamp_desc.h"

namespace Tintwork::StampUtility {

inline constexpr char StampUnlockedKey[] = "StampUnlocked";
inline constexpr std::string_view FreeStampId = kFreeStampId;

// The list is ids joined by commas, each once, in the order in which they were first unlocked.
std::vector<std::string> ParseStampSerialization(std::string_view text);
std::string Unlock(const std::string& oldStamps, const std::string& newStampId);
void Unlock(const std::vector<std::string>& ids);
// Whether any story was ever finished.
bool CheckStamp();
std::vector<StampDesc> AvailableStamps(std::vector<StampDesc> stamps, const std::vector<std::string>& ids);

std::shared_ptr<Systems> CreateSystems();

// The direction from the first point to the second, from 0 up to 360 degrees.
float RotateAngle(Vec2 pos1, Vec2 pos2);
Vec3 PinchToZoomScale(Vec2 prev1, Vec2 new1, Vec2 prev2, Vec2 new2, Vec3 beginScale, float scaleModifier);

}  // namespace Tintwork::StampUtility
