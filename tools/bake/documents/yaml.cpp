/*
 * Turns YAML text into a tree of Values, with one Parser for each text. Mask swaps every closed
 * ${...} for a numbered token and keeps the expression; Convert then walks the parsed nodes, and
 * Unmask puts the expressions back into scalars and keys. Mask has to finish first, since the
 * numbers index _expressions. A masked expression never holds a line break, so the parser's line
 * numbers still fit the source.
 */
#include "bake/documents/yaml.h"

#include <yaml-cpp/yaml.h>

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

// Expressions are full of YAML's own punctuation, so the parser sees this private-use letter and a number instead.
constexpr std::string_view kMask = "\uE000";

class Parser {
 public:
  explicit Parser(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {}

  Value Parse(std::string_view text) {
    try {
      return Convert(YAML::Load(Mask(text)), 1);
    } catch (const YAML::Exception& error) {
      // yaml-cpp counts lines from zero, and people from one.
      throw ContentError(Value().Locate(_file, error.mark.line + 1), error.msg);
    }
  }

 private:
  // An expression ends at the first } on its line: in "a: ${x}" the first expression becomes a 0
  // between two mask letters. A ${ whose line ends before any } is copied as it stands.
  std::string Mask(std::string_view text) {
    std::string masked;
    for (size_t open = 0; (open = text.find("${")) != text.npos;) {
      const size_t close = text.find_first_of("}\n", open);
      if (close == text.npos) break;
      if (text[close] == '}') {
        masked += fmt::format("{}{}{}{}", text.substr(0, open), kMask, _expressions.size(), kMask);
        _expressions.emplace_back(text.substr(open, close + 1 - open));
      } else {
        masked += text.substr(0, close + 1);
      }
      text.remove_prefix(close + 1);
    }
    return masked.append(text);
  }

  std::string Unmask(std::string text) const {
    for (size_t open = 0; (open = text.find(kMask, open)) != text.npos;) {
      const size_t number = open + kMask.size();
      const size_t end = text.find(kMask, number) + kMask.size();
      // stoul stops by itself at the closing mask letter.
      text.replace(open, end - open, _expressions.at(std::stoul(text.substr(number))));
    }
    return text;
  }

  Value Convert(const YAML::Node& node, int line) const {
    // An empty node matches no branch below and stays a default Value, but still gets its line.
    Value value;
    if (node.IsScalar()) {
      value = Unmask(node.Scalar());
    } else if (node.IsSequence()) {
      value = Value::List();
      for (const auto& item : node) value.Add(Convert(item, item.Mark().line + 1));
    } else if (node.IsMap()) {
      value = Value::Map();
      for (const auto& member : node) {
        // A member stands at its key's line: an empty value has none of its own, and a block starts on the next.
        Value content = Convert(member.second, member.first.Mark().line + 1);
        // Keys are compared unmasked, because one expression written twice gets two different
        // numbers.
        const std::string key = Unmask(member.first.Scalar());
        if (value.Find(key)) throw ContentError(content, fmt::format("\"{}\" is written twice", key));
        value.Set(key, std::move(content));
      }
    }
    value.Locate(_file, line);
    return value;
  }

  std::shared_ptr<const std::string> _file;
  std::vector<std::string> _expressions;
};

}  // namespace

Value ParseYaml(std::string_view text, std::string file) { return Parser(std::move(file)).Parse(text); }

}  // namespace bake
