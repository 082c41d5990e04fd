/*
 * Turns a JSON icon set into a table of SVG texts by name, and parses the text anew for each Find.
 * The first Find fills the table under the lock; later ones just read it.
 */
#include "bake/art/packaged_drawings.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace bake {

void PackagedDrawings::Read() const {
  const auto set = nlohmann::json::parse(engine::ReadFile(_file));
  for (const auto& [name, icon] : set.at("icons").items()) {
    _documents[name] = fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", icon.value("width", set.value("width", 0.f)),
                                   icon.value("height", set.value("height", 0.f)), icon.value("body", ""));
  }
  const auto aliases = set.value("aliases", nlohmann::json::object());
  for (const auto& [name, alias] : aliases.items()) {
    const auto parent = _documents.find(alias.value("parent", ""));
    // An alias does not replace an icon of the same name, and one with an unknown parent is left
    // out.
    if (parent != _documents.end()) _documents.emplace(name, parent->second);
  }
}

std::optional<Drawing> PackagedDrawings::Find(const std::string& name) const {
  {
    const std::lock_guard lock(_mutex);
    if (_documents.empty()) Read();
  }
  const auto found = _documents.find(name);
  if (found == _documents.end()) return std::nullopt;
  const std::string label = std::string(kPrefix) + name;
  return Drawing{Element::Parse(found->second, label), label};
}

std::string PackagedDrawings::Fingerprint() const {
  // With the error code, a missing file gives a fixed large number instead of an exception.
  std::error_code missing;
  return std::to_string(std::filesystem::file_size(_file, missing));
}

}  // namespace bake
