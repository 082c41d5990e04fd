/*
 * Bakes texts and fonts, and copies plain text files. BakeLocalization runs for the resources
 * alone but reads the tables of all packages, and writes one CSV table with a row per key and a
 * column per language. CheckTextKeys later searches that table as raw text, so it depends on the
 * exact form that Cell and Row give a line.
 */
#include "bake/texts/text_steps.h"

#include "engine/core/assets.h"
#include "engine/storage/files.h"

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

struct Language {
  std::string_view code;
  std::string_view column;
};
// The order here is that of the table's columns, in the heading and in the rows alike.
constexpr Language kLanguages[] = {{"en", "English"}, {"ru", "Russian"}};

// Quotes the text if it has a comma, a quote or a line break: say "hi" becomes "say ""hi""". A
// line break is written as a backslash and an n, which keeps a row on one line of the file.
std::string Cell(std::string_view text) {
  if (text.find_first_of(",\"\n") == text.npos) return std::string(text);
  std::string cell = "\"";
  for (const char c : text) cell += c == '\n' ? "\\n" : c == '"' ? "\"\"" : std::string(1, c);
  return cell + '"';
}

// A plain text in place of a map serves for every language; a map must have them all.
std::string Row(const std::string& key, const Value& texts) {
  std::string row = Cell(key);
  for (const Language& language : kLanguages) {
    const Value& text = texts.IsText() ? texts : texts[language.code];
    if (text.IsNull()) throw ContentError(texts, fmt::format("\"{}\" has no {} text", key, language.column));
    row += ',' + Cell(text.AsText());
  }
  return row + '\n';
}

}  // namespace

void BakeLocalization(PackageBake& bake) {
  if (!bake.plan.isResources) return;
  // Being sorted by key, the rows do not depend on the order of the packages, and neither does the
  // digest made from them.
  std::map<std::string, std::pair<std::string, std::string>> rows;  // by key: the row, and where it was written
  for (const PackagePlan& plan : bake.allPlans) {
    const Expander documents(*plan.sources, plan.description["params"]);
    for (const SourceFile& file : plan.sources->Layers("texts", "yaml")) {
      const Value table = documents.Expand(file);
      for (const auto& [key, texts] : table.Members()) {
        bake.Attempt(file.label, [&] {
          const std::string row = Row(key, texts);
          // try_emplace keeps the row that came first. A key may thus be repeated with the same
          // texts, but not with others.
          const auto& [first, place] = rows.try_emplace(key, row, texts.Where()).first->second;
          if (first != row) throw ContentError(texts, fmt::format("\"{}\" has other texts at {}", key, place));
        });
      }
    }
  }

  std::string table = "KEY";
  for (const Language& language : kLanguages) table += fmt::format(",{}", language.column);
  table += '\n';
  for (const auto& [key, row] : rows) table += row.first;
  // The app renews its copy when the number differs from the last one, so a digest serves, and nobody has to raise it.
  bake.Add("LocalizationVersion", std::to_string(engine::StringHash(table) & INT32_MAX));
  // The table is moved away here, so its digest has to be taken before.
  bake.Add("Localization", std::move(table));
}

// Goes through nested lists and maps, and looks at a map's field by its name, at whatever depth it
// is.
void CheckTextKeys(PackageBake& bake, const Value& document) {
  if (document.IsList()) {
    for (const Value& item : document.Items()) CheckTextKeys(bake, item);
  }
  if (!document.IsMap()) return;
  const auto& fields = bake.allPlans.front().description["textKeyFields"].Items();
  for (const auto& [field, value] : document.Members()) {
    CheckTextKeys(bake, value);
    if (std::ranges::count(fields, field, &Value::AsText) == 0 || value.AsText().empty()) continue;
    const std::string table = engine::Use<engine::Assets>().Read("Localization").value_or("");
    // The line break before and the comma after tie the match to a whole cell in the first column:
    // "sun" finds neither "sunset" nor a text that contains it. The key goes through Cell because
    // that is how Row wrote it.
    if (table.find('\n' + Cell(value.AsText()) + ',') == table.npos) {
      bake.Fault(value.Where(), fmt::format("there is no text \"{}\"", value.AsText()));
    }
  }
}

void BakeFonts(PackageBake& bake) {
  // Layers, not Find, so that a later folder's fonts.yaml adds to an earlier one's instead of
  // hiding it.
  for (const SourceFile& file : bake.sources.Layers("fonts", "yaml")) {
    for (const auto& [name, path] : bake.documents.Read(file).Members()) {
      auto font = engine::TryReadFile(path.AsText());
      if (!font) throw ContentError(path, fmt::format("the font {} is not installed", path.AsText()));
      bake.Add(name + ".font", std::move(*font));
    }
  }
}

void CopyTextFiles(PackageBake& bake) {
  for (const SourceFile& file : bake.sources.OfKind("txt")) bake.Add(file.name, file.Read());
  for (const std::string_view kind : {"xml", "csv", "json"}) {
    for (const SourceFile& file : bake.sources.OfKind(kind)) bake.Add(file.name + '.' + file.kind, file.Read());
  }
}

}  // namespace bake
