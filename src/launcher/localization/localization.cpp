/*
 * Answers text lookups from one shared Table that has two forms: rows with a slot for each
 * language, and a single-language dictionary. Loaded fills it at first use from the persistent CSV
 * or, failing that, from a text resource named after the stored language. Get then finds the
 * current language's column and tries the two forms in turn. Choosing a language writes it to the
 * settings, while listeners hear of it only through SetLanguage.
 */
#include "launcher/localization/localization.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "launcher/localization/byte_reader.h"
#include "launcher/localization/persistent_table.h"

namespace Tovalinka::Localization {
namespace {

constexpr auto kLanguageKey = "Language";

struct Table : Service {
  // -1 for a language that is no column.
  int ColumnOf(const std::string& name) const {
    const auto found = std::ranges::find(mLanguages, name);
    return found == mLanguages.end() ? -1 : static_cast<int>(found - mLanguages.begin());
  }

  bool localizationHasBeenSet = false;
  std::vector<std::string> mLanguages;
  std::map<std::string, std::string> mOldDictionary;
  // Slot i belongs to mLanguages[i], so whatever adds a language must also lengthen the rows.
  std::map<std::string, std::vector<std::string>> mDictionary;
  // Empty until a language is chosen; language() then selects the stored one.
  std::string mLanguage;
  Signal<> changeLanguage;
};

bool LoadCSV(Table& table, Bytes bytes) {
  ByteReader reader(std::move(bytes));
  const auto* header = reader.ReadCSV();
  // The first header cell stands over the keys, so a table needs at least two. Refusing here
  // leaves the old contents untouched.
  if (!header || header->Count() < 2) return false;

  table.mLanguages.assign(header->begin() + 1, header->end());
  table.mDictionary.clear();
  for (const auto* row = reader.ReadCSV(); row && row->Count() > 0; row = reader.ReadCSV()) {
    const std::string& key = (*row)[0];
    if (key.empty() || row->Count() < 2) continue;
    std::vector<std::string> slots(row->begin() + 1, row->end());
    // Keeps rows as long as the language list. With English and Russian, a row of a key and
    // "Hello" becomes {"Hello", ""}, and Get gives "Hello" for Russian too.
    slots.resize(table.mLanguages.size());
    // For a repeated key the later row wins.
    if (!table.mDictionary.insert_or_assign(key, std::move(slots)).second) {
      LogWarning("Localization key '{}' is already present", key);
    }
  }
  return true;
}

bool LoadDictionary(const std::string& name) {
  Table& table = Use<Table>();
  // The flag is set before reading, so the CSV is tried once even if it fails; later calls go
  // straight to the text resource.
  const bool first = !std::exchange(table.localizationHasBeenSet, true);
  return (first && LoadCSV(table, PersistentTable::Read())) || Load(name);
}

std::string StoredLanguage() { return Settings().GetString(kLanguageKey, kEnglish); }

Table& Loaded() {
  if (!Use<Table>().localizationHasBeenSet) LoadDictionary(StoredLanguage());
  return Use<Table>();
}

// A name that is no column leaves the table as it is, and Get then falls back to the first column.
void LoadAndSelect(const std::string& name) {
  Table& table = Use<Table>();
  table.mLanguage = name;
  // An empty name forgets the stored choice, and the next language() call selects the default.
  if (name.empty()) return Settings().Delete(kLanguageKey);
  if (table.mDictionary.empty()) LoadDictionary(name);
  // With no rows, Load may just have filled mOldDictionary and stored the language itself, so
  // returning here keeps those texts.
  if (table.mDictionary.empty() || table.ColumnOf(name) < 0) return;
  table.mOldDictionary.clear();
  Settings().SetString(kLanguageKey, name);
}

int CurrentColumn(Table& table) {
  const std::string current = language();
  if (const int column = table.ColumnOf(current); column >= 0) return column;
  // Remembering the first column makes later lookups succeed, so the warning is not repeated for
  // every text. The stored setting stays as it was. The list must not be empty, which Get checks
  // beforehand.
  table.mLanguage = table.mLanguages.front();
  LogWarning("Language not found: {}", current);
  return 0;
}

const auto* Find(const auto& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

std::string Get(const std::string& key) {
  if (key.empty()) return {};
  Table& table = Loaded();
  if (table.mLanguages.empty()) {
    LogError("No localization data present");
    return {};
  }
  const int column = CurrentColumn(table);

  const std::string variant = key + " Controller";
  // A " Controller" variant in either form takes precedence over the plain key.
  if (const auto* slots = Find(table.mDictionary, variant)) return (*slots)[column];
  if (const auto* text = Find(table.mOldDictionary, variant)) return *text;
  if (const auto* slots = Find(table.mDictionary, key)) return (*slots)[(*slots)[column].empty() ? 0 : column];
  if (const auto* text = Find(table.mOldDictionary, key)) return *text;
  return key;
}

std::string language() {
  if (Use<Table>().mLanguage.empty()) LoadAndSelect(StoredLanguage());
  return Use<Table>().mLanguage;
}

void language(const std::string& name) {
  if (name != Use<Table>().mLanguage) LoadAndSelect(name);
}

// Refers to the table's own list, which Set and Load can change, so copy it to keep it.
const std::vector<std::string>& knownLanguages() { return Loaded().mLanguages; }

void SetLanguage(const std::string& name) {
  language(Loaded().ColumnOf(name) >= 0 ? name : kEnglish);
  // Raised after the switch, because listeners such as UiTextLocalizer fetch their texts again at
  // once.
  ChangeLanguage().Raise();
}

Signal<>& ChangeLanguage() { return Use<Table>().changeLanguage; }

void Set(const std::string& language, const std::string& key, std::string text) {
  Table& table = Loaded();
  if (table.ColumnOf(language) < 0) table.mLanguages.push_back(language);
  table.mDictionary.try_emplace(key);
  // Runs after the language and the key are added, so the new row is sized as well. Adding Russian
  // to a table with only English gives all rows two slots, and the text goes into slot 1.
  for (auto& [rowKey, slots] : table.mDictionary) slots.resize(table.mLanguages.size());
  table.mDictionary[key][table.ColumnOf(language)] = std::move(text);
}

void Set(const std::string& key, std::string value) { Use<Table>().mOldDictionary[key] = std::move(value); }

bool Load(const std::string& resource) {
  auto bytes = Use<Assets>().Read(resource);
  if (!bytes) return false;
  Table& table = Use<Table>();
  table.mDictionary.clear();
  table.mOldDictionary = ByteReader(std::move(*bytes)).ReadDictionary();
  // The resource's name becomes the sole language, so CurrentColumn finds it at 0 and Get passes
  // on to mOldDictionary.
  table.mLanguages = {resource};
  table.mLanguage = resource;
  // Keeps Loaded from reading the CSV over these texts.
  table.localizationHasBeenSet = true;
  Settings().SetString(kLanguageKey, resource);
  return true;
}

std::filesystem::path PathToPersistentFile() { return PersistentTable::Path(); }

void UpdateLocalizationFile(ByteView bytes) { PersistentTable::Update(bytes); }

}  // namespace Tovalinka::Localization
