// Objects of described classes as XML files: an element named after the class, with one element for each field and an
// <item> for each entry of a list. Include this header from sources only.
#pragma once

#include <istream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/core/type.h"

namespace Vyx::Generic::XmlUtils {

inline constexpr std::string_view XmlPostfix = ".xml";

namespace detail {
void Save(const std::string& path, const std::string& filename, const std::string& root, const engine::Value& fields);
std::optional<engine::Bytes> Open(const std::string& path, const std::string& filename);
engine::Value ReadFields(std::istream& stream, const engine::TypeInfo& type);
}  // namespace detail

// Makes the folder. When it throws, the old file is still whole.
template <class T>
void SaveFile(const std::string& path, const std::string& filename, const T& obj) {
  detail::Save(path, filename, engine::TypeOf<T>().name, engine::TypeOf<T>().Write(&obj));
}

// Throws FormatError for malformed XML or another class's, and ContentError for a field that does not fit.
template <class T>
T ReadFromStream(std::istream& stream) {
  engine::Reader reader;
  return engine::ReadAs<T>(detail::ReadFields(stream, engine::TypeOf<T>()), reader);
}

// A missing file is logged.
template <class T>
std::optional<T> LoadFile(const std::string& path, const std::string& filename) {
  const auto text = detail::Open(path, filename);
  if (!text) return std::nullopt;
  std::istringstream stream(*text);
  return ReadFromStream<T>(stream);
}

}  // namespace Vyx::Generic::XmlUtils
