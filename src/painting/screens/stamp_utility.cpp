/*
 * Keeps the unlocked stamps as one comma-joined string in the settings. Unlocking a list reads
 * that string once, adds each id in turn, then writes and saves the result. The remaining helpers
 * filter stamps or compute angles and scales from their arguments alone.
 */
#include "painting/screens/stamp_utility.h"

#include <sstream>

#include "engine/storage/settings_store.h"

namespace Tintwork::StampUtility {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

}  // namespace

std::vector<std::string> ParseStampSerialization(std::string_view text) {
  constexpr char kBlanks[] = " \t\r\n";
  // For blank text the search gives npos; the cap at size() keeps remove_prefix within its range
  // and leaves an empty list.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  std::istringstream list{std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1))};
  std::vector<std::string> ids;
  for (std::string id; std::getline(list, id, ',');) {
    // Skips empty entries, so "a,,b" gives "a" and "b". Blanks inside the list stay part of their
    // id.
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

std::string Unlock(const std::string& oldStamps, const std::string& newStampId) {
  if (oldStamps.empty()) return newStampId;
  // Compares whole ids, not substrings: "cat" is still added to "cats,dog".
  return Contains(ParseStampSerialization(oldStamps), newStampId) ? oldStamps : oldStamps + "," + newStampId;
}

void Unlock(const std::vector<std::string>& ids) {
  std::string stamps = Settings().GetString(StampUnlockedKey);
  for (const std::string& id : ids) stamps = Unlock(stamps, id);
  // Written even when no id was new, so the key that CheckStamp looks for exists afterwards.
  Settings().SetString(StampUnlockedKey, stamps);
  Settings().Save();
}

bool CheckStamp() { return Settings().Has(StampUnlockedKey); }

std::vector<StampDesc> AvailableStamps(std::vector<StampDesc> stamps, const std::vector<std::string>& ids) {
  std::erase_if(stamps, [&](const StampDesc& stamp) { return stamp.Id != FreeStampId && !Contains(ids, stamp.Id); });
  return stamps;
}

std::shared_ptr<Systems> CreateSystems() { return std::make_shared<Systems>("Stamp controls"); }

float RotateAngle(Vec2 pos1, Vec2 pos2) {
  const float angle = glm::degrees(std::atan2(pos2.y - pos1.y, pos2.x - pos1.x));
  // atan2 gives negative angles for points below: from (0, 0) to (0, -1) it is -90, which becomes
  // 270.
  return angle < 0 ? angle + 360 : angle;
}

Vec3 PinchToZoomScale(Vec2 prev1, Vec2 new1, Vec2 prev2, Vec2 new2, Vec3 beginScale, float scaleModifier) {
  // Adds the same amount to all three axes: fingers going from 100 to 150 apart with a modifier of
  // 0.01 add 0.5, so a scale of 1 becomes 1.5.
  return beginScale + (glm::distance(new1, new2) - glm::distance(prev1, prev2)) * scaleModifier;
}

}  // namespace Tintwork::StampUtility
