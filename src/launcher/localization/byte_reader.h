// Reads a text as lines, as CSV rows or as "key = value" lines. In the last two a backslash and "n" is a line break.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "launcher/localization/better_list.h"
#include "launcher/names.h"

namespace Tovalinka {

class ByteReader {
 public:
  using Row = BetterList<std::string>;

  explicit ByteReader(Bytes bytes) : _bytes(std::move(bytes)) {}
  // Nothing when the file cannot be read.
  static std::optional<ByteReader> Open(const std::filesystem::path& path);

  bool canRead() const { return _offset < _bytes.size(); }

  // Skipping passes over empty lines and the control characters that a line starts with.
  std::optional<std::string> ReadLine(bool skipControlCharacters = true);
  // Valid until the next call. Null at the end, and for a row whose quotes never close.
  const Row* ReadCSV();
  std::map<std::string, std::string> ReadDictionary();

 private:
  std::optional<std::string> ReadUnescapedLine(bool skipControlCharacters);

  Bytes _bytes;
  size_t _offset = 0;
  Row _row;
};

}  // namespace Tovalinka
