// The base of game-data tables: typed getters, and the validators that a table calls from its Validate.
#pragma once

#include <chrono>
#include <set>

#include "engine/core/enum_table.h"
#include "engine/core/type_name.h"
#include "foundation/generic/config/config_validation.h"
#include "foundation/generic/multi_value_dictionary.h"
#include "foundation/generic/parse.h"
#include "foundation/generic/range.h"
#include "foundation/generic/split.h"
#include "foundation/generic/string_id.h"
#include "foundation/generic/utils.h"

namespace Vyx::Generic::Config {

// An enumeration whose values combine is marked by a `DescribeFlags(E)` declared beside its DescribeEnum.
template <class T>
concept FlagsEnum = requires { DescribeFlags(T{}); };

class ConfigTable : public virtual IConfigTable {
 public:
  using TimeSpan = std::chrono::microseconds;
  using IConfigTable::LoadData;

  // From a sheet's column letter and row number to indexes.
  static int CI(char letter) { return letter - 'A'; }
  static int RI(int row) { return row - 2; }

  std::string Type() const override { return engine::TypeName(typeid(*this)); }
  std::string ReadableName() const override;
  StringTable Rows() const override { return _table; }
  const Cells& Header() const override { return _header; }
  const std::vector<std::string>& SourceFiles() const override { return _sourceFiles; }
  int RowsCount() const { return _rowsCount; }
  int ColumnsCount() const { return _columnsCount; }
  virtual std::string ToString() const;

  void LoadData(StringTable stringTable, std::vector<std::string> sourceFiles) override;
  // Throws ConfigValidationException when the header lacks one of HeaderToValidate.
  bool Validate() override;
  void Process() override {}
  void DropData() override;

  bool CheckCell(int row, int column) const override;
  bool CellIsEmpty(int row, int column) const;

  // Throws std::out_of_range; the other getters throw ConfigValidationException, also for a cell that does not fit.
  const std::string& GetString(int row, int column) const override { return _table.at(row).at(column); }
  int GetInt(int row, int column) const override;
  float GetFloat(int row, int column) const override;
  StringID GetID(int row, int column) const { return Cell(row, column); }
  // From a spreadsheet's serial day number.
  std::chrono::sys_days GetDate(int row, int column) const;
  // From a number of days, or "[-][d.]h:m[:s[.f]]".
  TimeSpan GetTimeSpan(int row, int column) const;
  Range GetRange(int row, int column) const;
  FloatRange GetFloatRange(int row, int column) const;
  // From "name = value, name = value". The names are lowered.
  MultiValueDictionary<std::string, std::string> GetKeyValueList(int row, int column) const;

  template <class T>
  T GetEnum(int row, int column) const {
    int bits = 0;
    for (const auto& piece : EnumStrings<T>(Cell(row, column))) {
      T value{};
      if (!EnumExtensions::TryParse(value, piece, value)) {
        const std::string name = StringExtensions::Split(engine::TypeName(typeid(T)), ".").back();
        throw ConfigValidationException(*this, row, column, "Can't parse as enum " + name);
      }
      bits |= static_cast<int>(value);
    }
    return static_cast<T>(bits);
  }

  template <class T>
  static std::vector<std::string> EnumStrings(const std::string& text) {
    if (FlagsEnum<T> && text.find('|') != std::string::npos) return StringExtensions::SplitNonEmpty(text, "| ");
    return {text};
  }

  static bool ValidateKeyValueList(const std::string& value);

 protected:
  using Text = const std::string&;

  ConfigTable() = default;

  // These report through ValidationFailed. `name` is the validator's, such as "ValidateInt".
  bool Validation(int row, int col, std::string_view name, const std::function<bool(Text)>& validator);
  bool Validation(int row, int col, std::string_view name, const std::function<bool(int, int)>& validator);
  bool Validation(int row, int col, const std::function<bool()>& condition, Text msg);
  bool ValidationFail(int row, int column, Text msg = {});
  void DispatchOnValidationFailedEvent(const IConfigTable& table, int row, int column, Text msg = {});

  static bool ValidateFilename(Text value);
  static bool ValidateString(Text value) { return !value.empty(); }
  static bool ValidateID(Text value);
  static bool ValidateUniqueID(Text value, std::set<std::string>& set);
  static bool ValidateInt(Text value) {
    return Utils::Try([&] { Parse::ToInt(value); });
  }
  // Zero passes here, but not as a positive float.
  static bool ValidatePositiveInt(Text value) { return ValidateInt(value) && Parse::ToInt(value) >= 0; }
  static bool ValidateIntOrEmpty(Text value) { return StringExtensions::IsBlank(value) || ValidateInt(value); }
  static bool ValidateFloat(Text value) {
    return Utils::Try([&] { Parse::ToFloat(value); });
  }
  static bool ValidatePositiveFloat(Text value) { return ValidateFloat(value) && Parse::ToFloat(value) > 0; }
  static bool ValidateFloatOrEmpty(Text value) { return StringExtensions::IsBlank(value) || ValidateFloat(value); }
  static bool ValidateDouble(Text value) {
    return Utils::Try([&] { Parse::ToDouble(value); });
  }
  static bool ValidateDoubleOrEmpty(Text value) { return StringExtensions::IsBlank(value) || ValidateDouble(value); }
  static bool ValidateDecimal(Text value);
  static bool ValidateBinaryInt(Text value) { return ValidatePositiveInt(value) && Parse::ToInt(value) <= 1; }
  static bool ValidateBool(Text value);
  static bool ValidateRange(Text value) {
    return Utils::Try([&] { Range::Parse(value); });
  }
  static bool ValidateFloatRange(Text value) {
    return Utils::Try([&] { FloatRange::Parse(value); });
  }
  static bool ValidateIntArray(Text value, char separator);
  static bool ValidateDate(Text value) { return ValidateInt(value) && Parse::ToInt(value) > 0; }
  static bool ValidateTimeSpan(Text value);

  template <class T>
  static bool ValidateEnum(Text value) {
    return std::ranges::all_of(EnumStrings<T>(value),
                               [](Text name) { return engine::EnumFromName<T>(name).has_value(); });
  }
  template <class T>
  static bool ValidateEnumFromInt(Text value) {
    return ValidateInt(value) || ValidateEnum<T>(value);
  }
  template <class T>
  static bool ValidateEnumOrEmpty(Text value) {
    return value.empty() || engine::EnumFromName<T>(value);
  }

  std::vector<std::string> HeaderToValidate;  // in lower case
  int _rowsCount = 0;
  int _columnsCount = 0;

 private:
  const std::string& Cell(int row, int column) const;
  // Reports an `Error` of the parser as this cell's.
  template <class Error, class Parser>
  auto ParseCell(int row, int column, std::string_view kind, Parser parse) const;

  StringTable _table;
  Cells _header;
  std::vector<std::string> _sourceFiles;
};

}  // namespace Vyx::Generic::Config
