/*
 * Converts between value trees and XML files. Saving writes the tree into a document and then to
 * disk; loading opens the file, parses it and collects the fields that the class describes. Write
 * and Read are the recursive halves, and agree on the element name that marks a list entry.
 */
#include "foundation/generic/xml_utils.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "foundation/generic/errors.h"

namespace Vyx::Generic::XmlUtils {

namespace {

using engine::Value;

constexpr const char* kItem = "item";
constexpr int kMaxDepth = 100;

void Write(const Value& value, pugi::xml_node element) {
  if (value.IsText()) {
    element.text().set(value.AsText().c_str());
  } else if (value.IsList()) {
    for (const Value& item : value.Items()) Write(item, element.append_child(kItem));
  } else {
    for (const auto& [name, member] : value.Members()) {
      // A null member gets no element, so it is simply absent when the file is read.
      if (!member.IsNull()) Write(member, element.append_child(name.c_str()));
    }
  }
}

Value Read(pugi::xml_node element, int depth) {
  // A field of the root is at depth 0, so elements down to depth 100 are read and one at 101 is
  // refused.
  if (depth > kMaxDepth) throw FormatError("The document is nested too deeply");
  // An element without content reads as null, whatever kind of value it was written from.
  if (!element.first_child()) return {};
  if (element.first_child().type() != pugi::node_element) return element.text().get();
  // The first child decides for all of them: in a list the children's names are ignored, in a map
  // they become the keys.
  const bool isList = std::string_view(element.first_child().name()) == kItem;
  Value value = isList ? Value::List() : Value::Map();
  for (const pugi::xml_node child : element.children()) {
    if (isList) {
      value.Add(Read(child, depth + 1));
    } else {
      value.Set(child.name(), Read(child, depth + 1));
    }
  }
  return value;
}

std::string FileOf(const std::string& path, const std::string& filename) {
  return fmt::format("{}/{}{}", path, filename, XmlPostfix);
}

}  // namespace

void detail::Save(const std::string& path, const std::string& filename, const std::string& root, const Value& fields) {
  pugi::xml_document document;
  Write(fields, document.append_child(root.c_str()));
  std::ostringstream text;
  document.save(text, "  ");
  engine::WriteFile(FileOf(path, filename), text.str());
}

std::optional<engine::Bytes> detail::Open(const std::string& path, const std::string& filename) {
  if (std::filesystem::is_regular_file(FileOf(path, filename))) return engine::ReadFile(FileOf(path, filename));
  engine::LogError("Couldn't find file \"{}{}\" at \"{}\"!", filename, XmlPostfix, path);
  return std::nullopt;
}

Value detail::ReadFields(std::istream& stream, const engine::TypeInfo& type) {
  pugi::xml_document document;
  // The second flag keeps blanks that are an element's sole content, so a text of one space
  // survives, while indentation between elements is dropped.
  const auto parsed = document.load(stream, pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) throw FormatError(parsed.description());
  const pugi::xml_node root = document.document_element();
  if (root.name() != type.name) throw FormatError(fmt::format("<{}> was expected, not <{}>", type.name, root.name()));

  Value fields = Value::Map();
  for (const pugi::xml_node child : root.children()) {
    // Elements that the class does not describe are skipped, not refused.
    if (type.FindField(child.name())) fields.Set(child.name(), Read(child, 0));
  }
  return fields;
}

}  // namespace Vyx::Generic::XmlUtils
