// Telling a designer which cell is wrong, by its file and its spreadsheet coordinates. -1 is no row, or no column.
#pragma once

#include <fmt/format.h>
#include <optional>
#include <stdexcept>

#include "foundation/generic/config/config.h"

namespace Vyx::Generic::Config {

namespace ConfigValidationMessage {

inline constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

inline std::string Column(int column) {
  const int letters = static_cast<int>(Alphabet.size());
  return column < 0 ? "" : Column(column / letters - 1) + Alphabet[column % letters];
}

inline std::string Row(int row) { return std::to_string(int64_t{row} + 2); }

// The place where colour markup could be added.
inline void Colorify(std::string& builder, std::string_view text) { builder += text; }

inline std::string Format(const IConfigTable& table, int row = -1, int column = -1, std::string_view msg = {}) {
  std::string text = "Table ";
  Colorify(text, table.ReadableName());
  if (row >= 0) text += column >= 0 ? fmt::format(" cell [{}, {}]", Row(row), Column(column)) : " row " + Row(row);
  if (table.CheckCell(row, column)) text += fmt::format(" value '{}'", table.GetString(row, column));
  return fmt::format("{} : {}", text, msg.empty() ? "Validation failed" : msg);
}

}  // namespace ConfigValidationMessage

// The message is built at once, so it outlasts the table; `Table` does not.
class ConfigValidationException : public std::runtime_error {
 public:
  explicit ConfigValidationException(const IConfigTable& table, int row = -1, int column = -1, std::string message = {})
      : runtime_error(ConfigValidationMessage::Format(table, row, column, message)),
        Table(&table),
        Row(row),
        Column(column),
        ShortMessage(std::move(message)) {}

  const IConfigTable* Table;
  int Row;
  int Column;
  std::string ShortMessage;
};

}  // namespace Vyx::Generic::Config
