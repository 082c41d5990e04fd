// The names of the painting game's statistics events.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_table.h"
#include "engine/scene/component.h"
#include "painting/names.h"

namespace Tintwork {

enum class StatLevels { ChickenDragon, StarBear, FoxFlower, TuchaNewYear };
enum class Tools { Brush, Pencil, Eraser, Stamp };

EnumTable<StatLevels> DescribeEnum(StatLevels);
EnumTable<Tools> DescribeEnum(Tools);

namespace PainStatsFactory {

std::string CreateLevelStartEvent(StatLevels level);
std::string CreateLevelEndEvent(StatLevels level);
std::string CreateCharEvent(std::string_view charId, std::string_view charPart);
std::string CreateToolEvent(Tools tool);
std::string CreateStampEvent(std::string name);
std::string CreateSaveImageEvent();

}  // namespace PainStatsFactory

// The animator states whose exit reports a painted part. A story leaves out the parts that it does not report.
struct StoryStatConfig {
  static constexpr char StatHeadCompleted[] = "HeadCompleted";
  static constexpr char StatBodyCompleted[] = "BodyCompleted";
  static constexpr char StatHandCompleted[] = "HandCompleted";
  static constexpr char StatLegCompleted[] = "LegCompleted";
  static constexpr char StatTailCompleted[] = "TailCompleted";

  static void Describe(Type<StoryStatConfig>& type);

  std::string HeadCompleted, BodyCompleted, HandCompleted, LegCompleted, TailCompleted;
};

class PaintStatButton : public Component {
 public:
  static void Describe(Type<PaintStatButton>& type);

  void SandEvent() const;

 private:
  std::string _name;
};

}  // namespace Tintwork
