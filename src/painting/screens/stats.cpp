/*
 * Builds the strings under which the painting game reports its events; only the button push is
 * also sent from here. Level and tool events end in the names from the enum tables, so renaming an
 * entry there changes the reported event.
 */
#include "painting/screens/stats.h"

#include "engine/core/type.h"
#include "launcher/shell/stat_sender.h"

namespace Tintwork {

EnumTable<StatLevels> DescribeEnum(StatLevels) {
  // The names are matched to the values by position, so this list must keep the order of the enum.
  return NamesFrom(StatLevels::ChickenDragon, {"ChickenDragon", "StarBear", "FoxFlower", "TuchaNewYear"});
}

EnumTable<Tools> DescribeEnum(Tools) { return NamesFrom(Tools::Brush, {"Brush", "Pencil", "Eraser", "Stamp"}); }

namespace PainStatsFactory {

std::string CreateLevelStartEvent(StatLevels level) { return "LEVEL_START_" + EnumName(level); }

std::string CreateLevelEndEvent(StatLevels level) { return "LEVEL_END_" + EnumName(level); }

std::string CreateCharEvent(std::string_view charId, std::string_view charPart) {
  // "Bear" and "Head" give "CHARACTER_PART_Bear_Head".
  return fmt::format("CHARACTER_PART_{}_{}", charId, charPart);
}

std::string CreateToolEvent(Tools tool) { return "EDITOR_TOOL_" + EnumName(tool); }

std::string CreateStampEvent(std::string name) {
  constexpr std::string_view kClone = "(Clone)";
  // Removes every "(Clone)", not just the last: "Egg(Clone)(Clone)" becomes "Egg" and is reported
  // as "SPECIAL_ITEM _Egg". Each search starts where the last cut was made, so a mark that
  // directly follows is found too.
  for (size_t at = 0; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
  return "SPECIAL_ITEM _" + name;  // reports are keyed on the name with its blank
}

std::string CreateSaveImageEvent() { return "PHOTO_SAVE"; }

}  // namespace PainStatsFactory

void StoryStatConfig::Describe(Type<StoryStatConfig>& type) {
  type.Field(StatHeadCompleted, &StoryStatConfig::HeadCompleted)
      .Field(StatBodyCompleted, &StoryStatConfig::BodyCompleted)
      .Field(StatHandCompleted, &StoryStatConfig::HandCompleted)
      .Field(StatLegCompleted, &StoryStatConfig::LegCompleted)
      .Field(StatTailCompleted, &StoryStatConfig::TailCompleted);
}

void PaintStatButton::Describe(Type<PaintStatButton>& type) {
  // Events find the method by this string, so its spelling must stay in step with the data that
  // uses it.
  type.Field("_name", &PaintStatButton::_name).Main("_name").Method("SandEvent", &PaintStatButton::SandEvent);
}

void PaintStatButton::SandEvent() const { Tovalinka::StatSender::SendEvent("BUTTON_PUSH_" + _name); }

}  // namespace Tintwork
