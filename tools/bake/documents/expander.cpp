/*
 * Turns a parsed YAML document into plain data by walking it recursively. An Expansion lives for
 * one call: Document sets up the parameters, One and Many walk the values, Repeat handles a single
 * map, and a `use` leads back to Document for the other file. What the used file gives is then
 * overlaid with the user's own members. Parsed files are shared between threads through a locked
 * map; the rest of the working state belongs to the one Expansion.
 */
#include "bake/documents/expander.h"

#include <algorithm>

#include "bake/documents/expression.h"
#include "bake/documents/yaml.h"

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

// The document itself counts as the first level, so a chain of 32 files passes and the 33rd
// throws.
constexpr size_t kDeepestUse = 32;

// A `use` that is not a text is kept as an ordinary member, unlike the other directives, which are
// dropped whatever they hold.
bool IsDirective(std::string_view key, const Value& value) {
  return key == "each" || key == "if" || key == "emit" || key == "with" || (key == "use" && value.IsText());
}

Value Merged(const Value& base, const Value& over);

// A node that has the name of one of `base` changes it; any other is added.
Value MergedNodes(const Value& base, const Value& over) {
  std::vector<Value> nodes = base.Items();
  // Only the nodes of `base` can be matched, not those added on the way: [a, b] with [b, c, c]
  // gives a, the merged b, and both c.
  const size_t inherited = nodes.size();
  for (const Value& node : over.Items()) {
    // Worked out on each round, since push_back may move the nodes and leave older iterators
    // dangling.
    const auto end = nodes.begin() + static_cast<ptrdiff_t>(inherited);
    const auto same = std::find_if(nodes.begin(), end, [&](const Value& other) {
      return node["name"].IsText() && other["name"].AsText() == node["name"].AsText();
    });
    if (same == end) {
      nodes.push_back(node);
    } else {
      *same = Merged(*same, node);
    }
  }
  return Value::List(std::move(nodes)).LocateAt(base);
}

Value Merged(const Value& base, const Value& over) {
  // Only maps are merged member by member; a text or a list replaces what was there. {x: 1, y: {z:
  // 2}} with {y: {w: 3}} gives {x: 1, y: {z: 2, w: 3}}. An empty `over` leaves a map as it is.
  if (!base.IsMap() || over.IsText() || over.IsList()) return over;
  Value merged = base;
  for (const auto& [key, value] : over.Members()) {
    const bool nodes = (key == "children" || key == "nodes") && base[key].IsList();
    merged.Set(key, nodes ? MergedNodes(base[key], value) : Merged(base[key], value));
  }
  return merged;
}

}  // namespace

// The expansion of one document, with all that it uses.
class Expander::Expansion {
 public:
  // The package's parameters form the outermost scope. The kind is remembered so that a `use` can
  // also name a document of the same kind as the one being expanded.
  Expansion(const Expander& expander, const SourceFile& file)
      : _expander(expander), _kind(file.kind), _package{expander._params} {}

  // `row` is the table's row when the use is repeated: its columns fill the parameters that `arguments` leaves out.
  Value Document(const SourceFile& file, const Value& arguments, const Value& row, const Value& where) {
    if (++_depth > kDeepestUse) throw ContentError(where, fmt::format("\"{}\" uses itself", file.name));
    const Value& source = _expander.Read(file);
    const Value& declared = source["params"];
    for (const auto& [name, value] : arguments.Members()) {
      // Only arguments written out are held to the declared names; columns of a row that match no
      // parameter are ignored.
      if (!declared.Find(name))
        throw ContentError(value, fmt::format("\"{}\" has no parameter \"{}\"", file.name, name));
    }
    Scope scope{Value::Map(), &_package};
    for (const auto& [name, otherwise] : declared.Members()) {
      // An argument wins over the row's column, and the column over the default. An argument that
      // is null counts as left out.
      const Value& given = arguments[name].IsNull() ? row[name] : arguments[name];
      if (given.IsNull() && otherwise.IsNull()) {
        throw ContentError(where, fmt::format("\"{}\" needs the parameter \"{}\"", file.name, name));
      }
      // Defaults are expanded in the order of declaration and see the parameters before them: with
      // n given as 3, a default of "${n * 2}" becomes 6. Given values were already expanded in the
      // user's scope.
      scope.names.Set(name, given.IsNull() ? One(otherwise, scope).value_or(Value()) : given);
    }
    Value document = One(source.Find("params") ? WithoutParams(source) : source, scope).value_or(Value());
    // A template that names no root is called after its own file, even when it is built on another.
    if (file.kind == "template.yaml" && !source.Find("name")) {
      // "menus/button" becomes "button". Without a slash, rfind gives npos, and adding 1 wraps to
      // 0, which keeps the whole name.
      document.Set("name", Value(file.name.substr(file.name.rfind('/') + 1)).LocateAt(source));
    }
    --_depth;
    return document;
  }

 private:
  static Value WithoutParams(const Value& map) {
    auto members = map.Members();
    std::erase_if(members, [](const auto& member) { return member.first == "params"; });
    return Value::Map(std::move(members)).LocateAt(map);
  }

  // Nothing when its `if` fails.
  std::optional<Value> One(const Value& value, const Scope& scope) {
    if (value.IsText()) return Substitute(value, scope);
    if (value.IsNull()) return value;
    std::vector<Value> items;
    // A single map is treated as a list of one, so that both go through the same path.
    for (const Value& item : value.IsList() ? std::span(value.Items()) : std::span(&value, 1)) Many(item, scope, items);
    // A `use` of a list gives all of it.
    if (value.IsList() || (items.size() > 1 && !value.Find("each")))
      return Value::List(std::move(items)).LocateAt(value);
    // Without an `each`, a map gives no item here when its `if` fails, and otherwise one.
    if (!value.Find("each")) return items.empty() ? std::nullopt : std::optional(std::move(items.front()));

    // Outside a list, the repeats join into one map.
    Value joined = Value::Map().LocateAt(value);
    // An `each` over [a, b] around the key "${item}" gives one map with the keys a and b. A key
    // that comes twice throws, as one value would otherwise replace the other.
    for (const Value& item : items) {
      for (const auto& [key, member] : item.Members()) {
        if (joined.Find(key)) throw ContentError(member, fmt::format("\"{}\" is repeated by an \"each\"", key));
        joined.Set(key, member);
      }
    }
    return joined;
  }

  // Appends as many values as `value` stands for: none when an `if` fails, several for an `each`
  // or a `use` of a list.
  void Many(const Value& value, const Scope& scope, std::vector<Value>& out) {
    if (!value.IsMap()) {
      out.push_back(One(value, scope).value_or(Value()));
    } else if (const Value* each = value.Find("each")) {
      for (Value& names : Rows(*each, scope)) {
        // `each` is taken before `if`, so the condition is tested for every row and can filter
        // them by their columns.
        const Scope row{std::move(names), &scope};
        Repeat(value, row, row.names, out);
      }
    } else {
      Repeat(value, scope, {}, out);
    }
  }

  void Repeat(const Value& map, const Scope& scope, const Value& row, std::vector<Value>& out) {
    if (const Value* condition = map.Find("if"); condition && !IsTrue(Substitute(*condition, scope))) return;
    // `emit` stands for the whole map, so the members beside it are not read.
    if (const Value* emitted = map.Find("emit")) return Many(*emitted, scope, out);

    Value own = Value::Map().LocateAt(map);
    for (const auto& [key, member] : map.Members()) {
      if (IsDirective(key, member)) continue;
      // Keys are filled in as well as values. A member whose own `if` fails is left out.
      if (auto value = One(member, scope)) own.Set(Substitute(Value(key).LocateAt(member), scope).AsText(), *value);
    }
    if (!map["use"].IsText()) {
      if (map.Find("with")) throw ContentError(map["with"], "\"with\" needs a \"use\"");
      out.push_back(std::move(own));
      return;
    }
    const Value name = Substitute(map["use"], scope);
    // Templates come before parts, and parts before documents of the expanded file's own kind.
    const SourceFile& file = Find(name, {"template.yaml", "part.yaml", _kind});
    const Value used = Document(file, One(map["with"], scope).value_or(Value()), row, name);
    // The list is spliced into the surrounding one instead of becoming a single nested item.
    if (used.IsList() && own.Members().empty()) {
      out.insert(out.end(), used.Items().begin(), used.Items().end());
    } else {
      out.push_back(Merged(used, own));
    }
  }

  // For each row, the names that it gives.
  std::vector<Value> Rows(const Value& each, const Scope& scope) {
    Value table = One(each, scope).value_or(Value());
    if (table.IsNumber()) {
      std::vector<Value> numbers;
      numbers.reserve(std::max(table.AsInt(), 0));
      // A number counts from 1: for 3, `item` is 1, 2 and 3, while `index` is 0, 1 and 2. Zero or
      // less gives no rows.
      for (int i = 0; i < table.AsInt(); ++i) numbers.push_back(Value::Number(i + 1));
      table = Value::List(std::move(numbers));
    } else if (table.IsText()) {
      table = Document(Find(table, {"table.yaml"}), {}, {}, table);
    }

    std::vector<Value::Member> items;
    if (table.IsMap()) {
      items = table.Members();
    } else {
      for (const Value& item : table.Items()) items.emplace_back("", item);
    }
    // A column that only some rows have is empty in the others.
    Value blank = Value::Map({{"count", Value::Number(static_cast<double>(items.size()))}});
    // For the rows {a: 1} and {b: 2}, the second sees an empty `a`. Without this, the name would
    // be looked up in the outer scope, or throw as unknown.
    for (const auto& [key, item] : items) {
      if (!item.IsMap()) continue;
      for (const auto& column : item.Members()) blank.Set(column.first, {});
    }
    std::vector<Value> rows;
    for (const auto& [key, item] : items) {
      Value names = blank;
      names.Set("index", Value::Number(static_cast<double>(rows.size())));
      names.Set("item", item);
      if (table.IsMap()) names.Set("key", Value(key).LocateAt(item));
      // The columns are set after `index`, `item` and `key`, so a column with one of those names
      // wins. `outer` is set last and cannot be replaced by a column.
      if (item.IsMap()) {
        for (const auto& [column, cell] : item.Members()) names.Set(column, cell);
      }
      // An inner table's row hides these names, and reaches them through `outer`.
      names.Set("outer", scope.names);
      rows.push_back(std::move(names));
    }
    return rows;
  }

  const SourceFile& Find(const Value& name, std::initializer_list<std::string_view> kinds) const {
    for (const std::string_view kind : kinds) {
      if (const SourceFile* file = _expander._sources.Find(name.AsText(), kind)) return *file;
    }
    throw ContentError(name, fmt::format("there is no \"{}.{}\"", name.AsText(), *kinds.begin()));
  }

  const Expander& _expander;
  std::string _kind;
  Scope _package;
  size_t _depth = 0;
};

const Value& Expander::Read(const SourceFile& file) const {
  {
    const std::lock_guard lock(_mutex);
    if (const auto found = _read.find(file.path); found != _read.end()) return found->second;
  }
  // Parsed without the lock, so that other threads are not held up. Two threads may parse the same
  // file; the first result is kept, and both return it. References stay valid because a std::map
  // does not move its elements and none is erased.
  Value document = ParseYaml(file.Read(), file.label);
  const std::lock_guard lock(_mutex);
  return _read.try_emplace(file.path, std::move(document)).first->second;
}

Value Expander::Expand(const SourceFile& file) const {
  return Expansion(*this, file).Document(file, {}, {}, Read(file));
}

bool Expander::NeedsArguments(const SourceFile& file) const {
  // A parameter declared with no value is a required one.
  return std::ranges::any_of(Read(file)["params"].Members(), [](const auto& param) { return param.second.IsNull(); });
}

}  // namespace bake
