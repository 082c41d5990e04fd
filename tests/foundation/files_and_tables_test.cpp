#include "engine/storage/files.h"
#include "foundation/generic/config/config_table.h"
#include "foundation/generic/config/csv_utils.h"
#include "foundation/generic/path_utils.h"
#include "foundation/generic/reflection_utils.h"
#include "foundation/generic/xml_utils.h"
#include "support/engine_test.h"

namespace Vyx::Generic {

namespace {

using namespace Config;
using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

enum class Taste { None = 0, Sweet = 1, Sour = 2 };
engine::EnumTable<Taste> DescribeEnum(Taste) { return engine::NamesFrom(Taste::None, {"None", "Sweet", "Sour"}); }
[[maybe_unused]] void DescribeFlags(Taste) {}

struct Jam {
  static void Describe(engine::Type<Jam>& type) {
    type.Field("name", &Jam::name).Field("jars", &Jam::jars).Field("hot", &Jam::hot).Field("taste", &Jam::taste);
  }
  bool operator==(const Jam&) const = default;

  std::string name;
  int jars = 7;
  bool hot = false;
  Taste taste = Taste::None;
};

struct Shelf {
  static void Describe(engine::Type<Shelf>& type) { type.Field("jams", &Shelf::jams).Field("warmth", &Shelf::warmth); }
  bool operator==(const Shelf&) const = default;

  std::vector<Jam> jams;
  FloatRange warmth;
};

struct Table : ConfigTable {
  explicit Table(const std::string& row) {
    std::istringstream text("Id;Price\r\n" + row + "\n");
    LoadData(CsvUtils::LoadTable(text), {"items.csv"});
  }
  using ConfigTable::HeaderToValidate, ConfigTable::Validation, ConfigTable::ValidateIntArray, ConfigTable::ValidateID,
      ConfigTable::ValidateFilename, ConfigTable::ValidatePositiveInt, ConfigTable::ValidateTimeSpan,
      ConfigTable::ValidateEnum;
};

using FilesTest = testing_support::EngineTest;

TEST_F(FilesTest, PathsAreJoinedRelatedAndRenamed) {
  using namespace PathUtils;
  const std::pair<std::string, std::string> cases[] = {
      {Normalize("a\\b//c"), "a/b/c"},
      {MakeRelative("/data/app", "/data/app/levels/1.xml"), "levels/1.xml"},
      {MakeRelative("/data/app/", "/data/other/x"), "../other/x"},
      {MakeRelative("/data/app", "/data/app/x"), "x"},
      {MakeFull("/data", "x"), "/data/x"},
      {Combine({"a", "", "b\\c"}), "a/b/c"},
      {Combine({"a", "/b"}), "/b"},
      {ReplaceExtension("dir.b/file", "png"), "dir.b/file.png"},
      {ReplaceExtension("a.txt", ".xml"), "a.xml"},
      {GetExistingDirectoryName("/no such folder/x"), "/"}};
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
  EXPECT_THROW(MakeRelative("data", "/x"), ArgumentError);
}

TEST_F(FilesTest, AnObjectComesBackFromXml) {
  const std::string path = (platform.device.dataFolder / "new/place").string();
  EXPECT_FALSE(XmlUtils::LoadFile<Shelf>(path, "shelf"));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("Couldn't find file \"shelf.xml\"")));
  const Shelf shelf{{{"<Слива>", 2, true, Taste::Sour}, {}}, {0.5f, 2}};
  XmlUtils::SaveFile(path, "shelf", shelf);
  EXPECT_TRUE(XmlUtils::LoadFile<Shelf>(path, "shelf") == shelf);
  EXPECT_THROW(XmlUtils::LoadFile<Jam>(path, "shelf"), FormatError);
  engine::WriteFile(path + "/shelf.xml", "<Shelf><jams>");
  EXPECT_THROW(XmlUtils::LoadFile<Shelf>(path, "shelf"), FormatError);
}

TEST(ReflectionUtilsTest, RestoresADumpAndZeroesWhatDoesNotConvert) {
  Jam jam{"plum", 2, true, Taste::Sour};
  ReflectionUtils::Dictionary texts;
  ReflectionUtils::DumpObjectToDictionary(jam, texts);
  Jam copy;
  ReflectionUtils::InitObjectFromDictionary<Taste>(copy, texts);
  EXPECT_TRUE(copy == jam);
  ReflectionUtils::InitObjectFromDictionary<Taste>(copy, {{"jars", "abc"}, {"taste", "SWEET"}, {"lid", "1"}});
  EXPECT_TRUE((copy == Jam{"plum", 0, true, Taste::Sweet}));
}

TEST(ConfigTableTest, ReadsTypedCells) {
  const Table table("43831;1.5;-1.0:30:00.5;Sweet | Sour;Speed = 3, speed=4,,Mode=a=b");
  EXPECT_EQ(table.ColumnsCount(), 5);
  EXPECT_TRUE(table.GetDate(0, 0) == sys_days(2020y / January / 1));
  EXPECT_TRUE(table.GetTimeSpan(0, 1) == 36h);
  EXPECT_TRUE(table.GetTimeSpan(0, 2) == -(24h + 30min + 500ms));
  EXPECT_EQ(static_cast<int>(table.GetEnum<Taste>(0, 3)), 3);
  auto pairs = table.GetKeyValueList(0, 4);
  EXPECT_THAT(pairs.FetchAll("speed"), ElementsAre("3", "4"));
  EXPECT_EQ(pairs.FetchFirst("mode"), "a");
}

TEST(ConfigTableTest, FailuresNameTheirCellAndOutliveTheTable) {
  const auto failsWith = [](const char* start) { return ThrowsMessage<ConfigValidationException>(StartsWith(start)); };
  EXPECT_THAT([] { Table("1;x1").GetInt(0, 1); },
              failsWith("Table items.csv cell [2, B] value 'x1' : Can't parse as Integer : "));
  EXPECT_THAT([] { Table("1").GetDate(3, 52); }, failsWith("Table items.csv cell [5, BA] : Out of table range"));
  EXPECT_THAT([] { Table("sweet").GetEnum<Taste>(0, 0); },
              failsWith("Table items.csv cell [2, A] value 'sweet' : Can't parse as enum Taste"));
  Table table("1");
  table.HeaderToValidate = {"price", "weight"};
  EXPECT_THAT([&] { table.Validate(); }, failsWith("Table items.csv : Headers are not valid! Missing value WEIGHT!"));
}

TEST(ConfigTableTest, ValidatorsReportWithoutThrowing) {
  Table table("0;-1");
  std::vector<std::string> failures;
  const auto connection = table.ValidationFailed.Connect(
      [&](const IConfigTable&, int, int, const std::string& text) { failures.push_back(text); });
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(table.Validation(0, column, "ValidatePositiveInt", Table::ValidatePositiveInt), column == 0);
  }
  EXPECT_THAT(failures, ElementsAre("Can't validate as PositiveInt", "Out of table range"));

  const std::tuple<std::function<bool(const std::string&)>, const char*, const char*> cases[] = {
      {[](const std::string& text) { return Table::ValidateIntArray(text, ','); }, "1,2", "1,x"},
      {Table::ValidateID, "лиса_1-a", "a b"},
      {Table::ValidateFilename, "моя лиса.png", "a.b.png"},
      {Table::ValidateTimeSpan, "0:30", "0:61"},
      {Table::ValidateEnum<Taste>, "Sweet|Sour", "1"},
      {Table::ValidateKeyValueList, "a=1,,b=2", "1=2, ,3=4"}};
  for (const auto& [validator, good, bad] : cases) {
    EXPECT_TRUE(validator(good)) << good;
    EXPECT_FALSE(validator(bad)) << bad;
  }
}

}  // namespace

}  // namespace Vyx::Generic
