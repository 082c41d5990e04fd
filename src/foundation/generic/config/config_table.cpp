#include "foundation/generic/config/config_table.h"

#include <fmt/ranges.h>
#include <regex>

#include "foundation/generic/characters.h"

namespace Vyx::Generic::Config {

namespace {

using namespace StringExtensions;
using namespace std::chrono;

constexpr const char* kOutOfRange = "Out of table range";
constexpr int kMaxDays = 2'900'000;  // until about the year 9999

bool IsWordCharacter(char32_t c) { return Characters::IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

ConfigTable::TimeSpan SpanOfDays(float count) {
  if (std::abs(count) > kMaxDays) throw OverflowError("The span is too long");
  const float h = (count - std::trunc(count)) * 24;
  const float m = (h - std::trunc(h)) * 60;
  const float s = (m - std::trunc(m)) * 60;
  return days(static_cast<int>(count)) + hours(static_cast<int>(h)) + minutes(static_cast<int>(m)) +
         seconds(static_cast<int>(s));
}

ConfigTable::TimeSpan SpanOfClockText(const std::string& text) {
  static const std::regex form(R"((-)?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?)");
  const std::string trimmed(Trim(text));
  std::smatch parts;
  if (!std::regex_match(trimmed, parts, form)) throw FormatError(fmt::format("'{}' is not a time span", text));
  const auto number = [&](int part) { return Parse::ToInt("0" + parts.str(part)); };
  const auto span = days(number(2)) + hours(number(3)) + minutes(number(4)) + seconds(number(5)) +
                    microseconds(Parse::ToInt((parts.str(6) + "000000").substr(0, 6)));
  return parts[1].matched ? -span : span;
}

}  // namespace

std::string ConfigTable::ReadableName() const { return fmt::to_string(fmt::join(_sourceFiles, ", ")); }

std::string ConfigTable::ToString() const {
  std::string text;
  for (const Cells& row : _table) {
    for (const std::string& cell : row) text += cell + ' ';
    text += '\n';
  }
  return text;
}

void ConfigTable::LoadData(StringTable stringTable, std::vector<std::string> sourceFiles) {
  if (stringTable.empty()) stringTable.emplace_back();
  _header = stringTable.front();
  _table.assign(stringTable.begin() + 1, stringTable.end());
  _sourceFiles = std::move(sourceFiles);
  _rowsCount = static_cast<int>(_table.size());
  _columnsCount = static_cast<int>(std::max(_header.size(), _table.empty() ? 0 : _table.front().size()));
}

bool ConfigTable::Validate() {
  for (const std::string& name : HeaderToValidate) {
    if (std::ranges::any_of(_header, [&](Text cell) { return ToLower(cell) == name; })) continue;
    throw ConfigValidationException(*this, -1, -1,
                                    fmt::format("Headers are not valid! Missing value {}!", ToUpper(name)));
  }
  return true;
}

void ConfigTable::DropData() {
  _table.clear();
  _header.clear();
}

bool ConfigTable::CheckCell(int row, int column) const {
  return row >= 0 && column >= 0 && row < std::ssize(_table) && column < std::ssize(_table[row]);
}

bool ConfigTable::CellIsEmpty(int row, int column) const {
  return !CheckCell(row, column) || IsBlank(_table[row][column]);
}

const std::string& ConfigTable::Cell(int row, int column) const {
  if (!CheckCell(row, column)) throw ConfigValidationException(*this, row, column, kOutOfRange);
  return GetString(row, column);
}

template <class Error, class Parser>
auto ConfigTable::ParseCell(int row, int column, std::string_view kind, Parser parse) const {
  const std::string& text = Cell(row, column);
  try {
    return parse(text);
  } catch (const Error& error) {
    throw ConfigValidationException(*this, row, column, fmt::format("Can't parse as {} : {}", kind, error.what()));
  }
}

int ConfigTable::GetInt(int row, int column) const {
  return ParseCell<FormatError>(row, column, "Integer", Parse::ToInt);
}

float ConfigTable::GetFloat(int row, int column) const {
  return ParseCell<FormatError>(row, column, "Float", Parse::ToFloat);
}

Range ConfigTable::GetRange(int row, int column) const {
  return ParseCell<FormatError>(row, column, "Range", Range::Parse);
}

FloatRange ConfigTable::GetFloatRange(int row, int column) const {
  return ParseCell<FormatError>(row, column, "FloatRange", FloatRange::Parse);
}

sys_days ConfigTable::GetDate(int row, int column) const {
  return ParseCell<std::exception>(row, column, "Date", [](Text text) {
    const sys_days date = sys_days(1900y / January / 1) + days(int64_t{Parse::ToInt(text)} - 2);
    if (date < sys_days(1y / January / 1) || date > sys_days(9999y / December / 31)) throw OverflowError("No such day");
    return date;
  });
}

ConfigTable::TimeSpan ConfigTable::GetTimeSpan(int row, int column) const {
  return ParseCell<std::exception>(row, column, "TimeSpan", [](Text text) {
    return ValidateFloat(text) ? SpanOfDays(Parse::ToFloat(text)) : SpanOfClockText(text);
  });
}

MultiValueDictionary<std::string, std::string> ConfigTable::GetKeyValueList(int row, int column) const {
  return ParseCell<std::exception>(row, column, "Name=Value, [Name=Value] ...", [](Text text) {
    MultiValueDictionary<std::string, std::string> pairs;
    for (const std::string& piece : SplitNonEmpty(text, ",")) {
      const auto parts = Split(piece, "=");
      if (parts.size() < 2) throw FormatError(fmt::format("'{}' has no value", piece));
      pairs.Add(ToLower(Trim(parts[0])), std::string(Trim(parts[1])));
    }
    return pairs;
  });
}

bool ConfigTable::Validation(int row, int col, std::string_view name, const std::function<bool(Text)>& validator) {
  return Validation(row, col, name, [&](int r, int c) { return validator(GetString(r, c)); });
}

bool ConfigTable::Validation(int row, int col, std::string_view name, const std::function<bool(int, int)>& validator) {
  if (!CheckCell(row, col)) return ValidationFail(row, col, kOutOfRange);
  return validator(row, col) || ValidationFail(row, col, "Can't validate as " + TrimStart(name, "Validate"));
}

bool ConfigTable::Validation(int row, int col, const std::function<bool()>& condition, Text msg) {
  return condition() || ValidationFail(row, col, msg);
}

bool ConfigTable::ValidationFail(int row, int column, Text msg) {
  DispatchOnValidationFailedEvent(*this, row, column, msg);
  return false;
}

void ConfigTable::DispatchOnValidationFailedEvent(const IConfigTable&, int row, int column, Text msg) {
  ValidationFailed.Raise(*this, row, column, msg);
}

bool ConfigTable::ValidateFilename(Text value) {
  const auto parts = Split(value, ".");
  const auto inName = [](char32_t c) {
    return IsWordCharacter(c) || Characters::IsWhiteSpace(c) || c == ',' || c == '-';
  };
  const auto isLatin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return parts.size() == 2 && !parts[0].empty() && std::ranges::all_of(Characters::Decode(parts[0]), inName) &&
         parts[1].size() == 3 && std::ranges::all_of(parts[1], isLatin);
}

bool ConfigTable::ValidateID(Text value) {
  return !value.empty() &&
         std::ranges::all_of(Characters::Decode(value), [](char32_t c) { return IsWordCharacter(c) || c == '-'; });
}

bool ConfigTable::ValidateUniqueID(Text value, std::set<std::string>& set) {
  return ValidateID(value) && set.insert(ToLower(value)).second;
}

// A decimal has no exponent, and at most 96 bits.
bool ConfigTable::ValidateDecimal(Text value) {
  return !ContainsIgnoreCase(value, "e") && ValidateDouble(value) && std::abs(Parse::ToDouble(value)) <= 0x1p96;
}

bool ConfigTable::ValidateBool(Text value) {
  return EqualsIgnoreCase(Trim(value), "true") || EqualsIgnoreCase(Trim(value), "false");
}

bool ConfigTable::ValidateIntArray(Text value, char separator) {
  return std::ranges::all_of(Split(value, {&separator, 1}), ValidateInt);
}

bool ConfigTable::ValidateTimeSpan(Text value) {
  return ValidateFloat(value) || Utils::Try([&] { SpanOfClockText(value); });
}

bool ConfigTable::ValidateKeyValueList(Text value) {
  return std::ranges::all_of(SplitNonEmpty(value, ","), [](Text piece) {
    const auto parts = Split(piece, "=");
    return parts.size() >= 2 && ValidateID(std::string(Trim(parts[0])));
  });
}

}  // namespace Vyx::Generic::Config
