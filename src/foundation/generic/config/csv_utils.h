// Exported spreadsheets: a row on each line, with no quoting and no trimming.
#pragma once

#include <istream>
#include <iterator>

#include "foundation/generic/config/config.h"
#include "foundation/generic/split.h"

namespace Vyx::Generic::Config::CsvUtils {

inline constexpr char CsvSeparator = ';';

inline StringTable LoadTable(std::istream& reader) {
  StringTable rows;
  for (const auto& line : StringExtensions::Lines(std::string(std::istreambuf_iterator<char>(reader), {}))) {
    rows.push_back(StringExtensions::Split(line, {&CsvSeparator, 1}));
  }
  return rows;
}

}  // namespace Vyx::Generic::Config::CsvUtils
