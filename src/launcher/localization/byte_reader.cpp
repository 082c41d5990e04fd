/*
 * Walks once through a byte buffer with a single offset that all the reading methods share.
 * ReadLine moves the offset, and ReadCSV and ReadDictionary are built on it, so each continues
 * where the last call stopped and nothing rewinds.
 */
#include "launcher/localization/byte_reader.h"

#include "engine/storage/files.h"
#include "foundation/generic/string_extensions.h"

namespace Tovalinka {

using StringExtensions::Replace;
using StringExtensions::Trim;

std::optional<ByteReader> ByteReader::Open(const std::filesystem::path& path) {
  auto bytes = TryReadFile(path);
  return bytes ? std::optional(ByteReader(std::move(*bytes))) : std::nullopt;
}

std::optional<std::string> ByteReader::ReadLine(bool skipControlCharacters) {
  while (skipControlCharacters && canRead() && static_cast<unsigned char>(_bytes[_offset]) < ' ') ++_offset;
  if (!canRead()) return std::nullopt;
  const size_t end = std::min(_bytes.find_first_of("\r\n", _offset), _bytes.size());
  // Steps over the line break. After a last line without one the offset is one past the size,
  // which canRead still takes as the end.
  const size_t start = std::exchange(_offset, end + 1);
  return _bytes.substr(start, end - start);
}

std::optional<std::string> ByteReader::ReadUnescapedLine(bool skipControlCharacters) {
  const auto line = ReadLine(skipControlCharacters);
  return line ? std::optional(Replace(*line, "\\n", "\n")) : std::nullopt;
}

const ByteReader::Row* ByteReader::ReadCSV() {
  _row.Clear();
  auto first = ReadUnescapedLine(true);
  if (!first) return nullptr;

  std::string line = std::move(*first);
  size_t cell = 0;
  bool quoted = false;
  for (size_t i = 0;; ++i) {
    if (i == line.size()) {
      // A comma at the end adds no cell: "a," gives one cell, and callers must expect rows shorter
      // than the header.
      if (cell >= i) return &_row;
      if (!quoted) break;
      // A quoted cell goes on in the next line, read without skipping so that its indentation and
      // blank lines survive.
      const auto more = ReadUnescapedLine(false);
      if (!more) return nullptr;
      line += '\n' + *more;
    } else if (line[i] == ',' && !quoted) {
      _row.Add(line.substr(cell, i - cell));
      cell = i + 1;
    } else if (line[i] == '"' && !quoted) {
      quoted = true;
      cell = i + 1;
    } else if (line[i] == '"' && line[i + 1] == '"') {
      // Passes the second quote of a pair, which therefore does not close the cell. At the end of
      // the line, line[i + 1] is the string's terminator, not a quote.
      ++i;
    } else if (line[i] == '"') {
      // The row a,"b ""c""",d gives the cells a, b "c" and d.
      _row.Add(Replace(line.substr(cell, i - cell), "\"\"", "\""));
      if (i + 1 == line.size()) return &_row;
      quoted = false;
      if (line[i + 1] == ',') cell = ++i + 1;
    }
  }
  _row.Add(line.substr(cell));
  return &_row;
}

std::map<std::string, std::string> ByteReader::ReadDictionary() {
  std::map<std::string, std::string> dictionary;
  while (const auto line = ReadLine()) {
    const size_t sign = line->find('=');
    // Leaves out comments and lines without a key or a value. The first sign splits, so "a = b=c"
    // gives "b=c" for "a", and a repeated key keeps its last value.
    if (line->starts_with("//") || sign == 0 || sign == std::string::npos || sign + 1 == line->size()) continue;
    const std::string value(Trim(line->substr(sign + 1)));
    dictionary[std::string(Trim(line->substr(0, sign)))] = Replace(value, "\\n", "\n");
  }
  return dictionary;
}

}  // namespace Tovalinka
